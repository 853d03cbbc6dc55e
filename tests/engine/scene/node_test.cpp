/*
 * Checks that the node tree answers correctly in the middle of a change. One test replaces a
 * list's rows within a single Update and looks them up at once, while the old rows still await
 * removal; the other hides, shows and moves nodes and asks whether a descendant is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"

namespace {

// A list rebuilt inside one handler: the old rows are destroyed (they go at
// the end of the frame) and new rows take their names at once.
TEST(Node, ARebuildInsideOneFrameIsSeenAsTheNewRowsOnly)
{
    engine::App app;
    engine::Node* list = app.scene().Add("List");
    for (int i = 0; i < 3; ++i) {
        list->AddChild("Row" + std::to_string(i));
    }
    struct Rebuild : engine::Component {
        engine::Node* list = nullptr;
        std::vector<engine::Node*> fresh;
        std::vector<size_t> indexes;
        std::vector<engine::Node*> found;
        bool requireFoundNew = false;
        void Update() override
        {
            // Rebuilds once only; the pointers kept in fresh also serve as the mark that it was
            // done.
            if (!fresh.empty()) {
                return;
            }
            for (const auto& row : list->children()) {
                engine::Destroy(*row);
            }
            for (int i = 0; i < 2; ++i) {
                fresh.push_back(list->AddChild("Row" + std::to_string(i)));
            }
            for (engine::Node* row : fresh) {
                // Three old rows still wait to be removed, but they must not count: the new ones
                // get indexes 0 and 1, not 3 and 4.
                indexes.push_back(row->IndexInParent());
            }
            // Row0 and Row1 exist twice at this point and must resolve to the new rows. Row2 has
            // only an old one, so it gives null.
            found = {list->Find("Row0"), list->Find("Row1"), list->Find("Row2")};
            requireFoundNew = &node().app().scene().Require("List/Row1") == fresh[1];
        }
    };
    auto* rebuild = app.scene().Add("Manager")->AddComponent<Rebuild>();
    rebuild->list = list;
    app.RunFrame();
    EXPECT_EQ(rebuild->indexes, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(rebuild->found, (std::vector<engine::Node*>{rebuild->fresh[0], rebuild->fresh[1], nullptr}));
    EXPECT_TRUE(rebuild->requireFoundNew);
    EXPECT_THROW(app.scene().Require("List/Row2"), std::runtime_error);
    ASSERT_EQ(list->ChildCount(), 2u);
    EXPECT_EQ(list->Child(1).IndexInParent(), 1u);
    EXPECT_EQ(list->IndexInParent(), 0u);
}

// Whether a node is shown follows every change above it, however often it is asked.
TEST(Node, ShownInTheHierarchyFollowsItsAncestorsAndItsMoves)
{
    engine::App app;
    engine::Node* field = app.scene().Add("Field");
    engine::Node* bench = app.scene().Add("Bench");
    engine::Node* player = field->AddChild("Team")->AddChild("Player");
    EXPECT_TRUE(player->ActiveInHierarchy());
    field->SetActive(false);
    EXPECT_FALSE(player->ActiveInHierarchy());
    // Asked again with nothing changed, so a remembered answer has to match the first.
    EXPECT_FALSE(player->ActiveInHierarchy());
    player->SetParent(*bench);
    EXPECT_TRUE(player->ActiveInHierarchy());
    bench->SetActive(false);
    EXPECT_FALSE(player->ActiveInHierarchy());
    // Moved back while Field is still hidden, so the next line must reach the player through its
    // new parent. Find also shows that Team can be found under a hidden node.
    player->SetParent(*field->Find("Team"));
    field->SetActive(true);
    EXPECT_TRUE(player->ActiveInHierarchy());
    EXPECT_FALSE(bench->ActiveInHierarchy());
}

}  // namespace
