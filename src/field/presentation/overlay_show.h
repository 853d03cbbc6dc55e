#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

// The overlay's widgets are optional (a scene may leave one out): these act
// only on the ones that are there.
namespace pennantry::overlay_show {

inline void Show(engine::Node* n, bool shown)
{
    if (n != nullptr) {
        n->SetActive(shown);
    }
}

inline void SetText(engine::Text* t, std::string s)
{
    if (t != nullptr) {
        t->text = std::move(s);
    }
}

}  // namespace pennantry::overlay_show
