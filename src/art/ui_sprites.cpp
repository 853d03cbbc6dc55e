/*
 * Draws the widget sprites from rounded rectangles, circles and capsules. The public functions
 * pass a fixed id and fixed settings to a shared helper, or draw directly in the case of the digit
 * slot. The drawing code runs inside Cached, and the id is the whole key: two variants given the
 * same id would both get whichever was drawn first.
 */
#include "art/ui_sprites.h"

#include "art/sprite_builder.h"
#include "art/sprite_cache.h"

namespace pennantry::art {
namespace {
engine::SpriteRef Rounded(const char* id, int size, float radius, bool pressed, bool twoTone)
{
    // The lambda copies the id pointer, not its text, which is enough because Cached runs it
    // before returning.
    return Cached(id, [=] {
        SpriteBuilder b(id, size, size);
        const float s = static_cast<float>(size);
        // A soft drop shadow, the face, and a light upper rim; pressed buttons sink.
        if (!pressed) {
            b.Under(RoundRect(1, 3, s - 2, s - 3, radius), Rgb(0, 0, 0, 60));
        }
        // At size 48 a raised face spans y 1 to 45 with the shadow showing down to 48; a pressed
        // one spans 2 to 46.
        const float top = pressed ? 2.0f : 1.0f;
        b.Under(RoundRect(1, top, s - 2, s - 4, radius), Rgb(255, 255, 255));
        if (twoTone) {
            b.Under(Below(RoundRect(1, top, s - 2, s - 4, radius), s * 0.55f), Rgb(225, 225, 228));
        }
        b.Over(Ring(RoundRect(1.5f, top + 0.5f, s - 3, s - 5, radius), 1), Rgb(0, 0, 0, pressed ? 70 : 40));
        // The border must contain the whole corner: radius 14 gives 17, while the curve ends at 15
        // or 16.
        b.SetBorder(static_cast<int>(radius) + 3);
        return b.Build();
    });
}

engine::SpriteRef Switch(const char* id, bool on)
{
    return Cached(id, [=] {
        SpriteBuilder b(id, 96, 48);
        b.Under(RoundRect(2, 4, 92, 40, 20), on ? Rgb(52, 168, 83) : Rgb(170, 172, 178));
        b.Over(Ring(RoundRect(2, 4, 92, 40, 20), 1.2f), Rgb(0, 0, 0, 60));
        // The two knob centres mirror each other across the 96-pixel width, 24 from either end.
        const float x = on ? 72.0f : 24.0f;
        // The knob's shadow is a pixel lower and larger, and must be painted before the knob.
        b.Over(Circle(x, 25, 17), Rgb(0, 0, 0, 50));
        b.Over(Circle(x, 24, 16), Rgb(255, 255, 255));
        return b.Build();
    });
}

engine::SpriteRef Tab(const char* id, bool on)
{
    return Cached(id, [=] {
        SpriteBuilder b(id, 48, 48);
        b.Under(RoundRect(1, 1, 46, 46, 12), on ? Rgb(255, 255, 255) : Rgb(222, 223, 227));
        if (on) {
            b.Over(Below(RoundRect(1, 1, 46, 46, 12), 41), Rgb(77, 128, 204));
        }
        b.Over(Ring(RoundRect(1.5f, 1.5f, 45, 45, 12), 1), Rgb(0, 0, 0, on ? 50 : 30));
        // The accent, y 41 to 47, lies inside this bottom border, so stretching the tab does not
        // thicken it.
        b.SetBorder(15);
        return b.Build();
    });
}

engine::SpriteRef Check(const char* id, bool on)
{
    return Cached(id, [=] {
        SpriteBuilder b(id, 32, 32);
        b.Under(RoundRect(1, 1, 30, 30, 7), on ? Rgb(52, 168, 83) : Rgb(255, 255, 255));
        b.Over(Ring(RoundRect(1.5f, 1.5f, 29, 29, 7), 1.5f), on ? Rgb(0, 0, 0, 50) : Rgb(150, 152, 158));
        if (on) {
            // Both strokes of the tick share the point 13.5, 22, where their round ends join.
            b.Over(Capsule({8, 16.5f}, {13.5f, 22}, 2.2f), Rgb(255, 255, 255));
            b.Over(Capsule({13.5f, 22}, {24, 10}, 2.2f), Rgb(255, 255, 255));
        }
        return b.Build();
    });
}
}  // namespace

engine::SpriteRef ButtonSprite() { return Rounded("ui/button", 48, 14, false, true); }
engine::SpriteRef ButtonPressedSprite() { return Rounded("ui/button_pressed", 48, 14, true, true); }
engine::SpriteRef PanelSprite() { return Rounded("ui/panel", 64, 18, false, false); }
engine::SpriteRef ToggleOnSprite() { return Switch("ui/toggle_on", true); }
engine::SpriteRef ToggleOffSprite() { return Switch("ui/toggle_off", false); }

engine::SpriteRef TabOnSprite() { return Tab("ui/tab_on", true); }
engine::SpriteRef TabOffSprite() { return Tab("ui/tab_off", false); }
engine::SpriteRef CheckedSprite() { return Check("ui/check_on", true); }
engine::SpriteRef UncheckedSprite() { return Check("ui/check_off", false); }

engine::SpriteRef DigitSlotSprite()
{
    return Cached("ui/digit_slot", [] {
        SpriteBuilder b("ui/digit_slot", 32, 48);
        b.Under(RoundRect(1, 1, 30, 46, 6), Rgb(32, 36, 44));
        // The lighter half ends at 24, the middle of the 48 pixels, where the dark line then
        // covers the change.
        b.Under(Above(RoundRect(1, 1, 30, 46, 6), 24), Rgb(44, 49, 60));
        b.Over(Capsule({3, 24}, {29, 24}, 0.6f), Rgb(0, 0, 0, 120));
        b.SetBorder(7);
        return b.Build();
    });
}

}  // namespace pennantry::art
