// The permanent first scene as the game starts it.

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_root.h"
#include "framework/core/zel_engine.h"
#include "framework/screen/resize_screen_handler.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "support/app_fixture.h"
#include "template/core/menu.h"

namespace {

class FirstScene : public testing_support::AppTest {};

TEST_F(FirstScene, HoldsAnEmptyUiRootThatTheScreenSizeWatcherMeasuresAndNoSecondInterface) {
    Start();
    Seconds(1);
    TouchPastTheLobby();
    engine::widgets::UiRoot* root = engine::widgets::UiRoot::Find();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetObject().GetScene()->Name(), "Shell");
    EXPECT_EQ(root->GetObject().ChildCount(), 0);

    engine::Object* bootstrapper = root->GetObject().GetScene()->FindRoot("Game");
    ASSERT_NE(bootstrapper, nullptr);
    auto* watcher = bootstrapper->GetComponent<Kelvane::ResizeScreenHandler>();
    ASSERT_NE(watcher, nullptr);
    // 414 x 896 pixels under a root 1792 units high.
    EXPECT_EQ(watcher->Width(), 828);
    EXPECT_EQ(watcher->Height(), 1792);
    EXPECT_FLOAT_EQ(watcher->Scale(), 1);

    // The running game sets no root on its bootstrapper and creates no menu.
    EXPECT_EQ(bootstrapper->GetComponent<Kelvane::Game>()->GetUiRoot(), nullptr);
    EXPECT_EQ(Zelmora::Core::ZelEngine::Get<Kelvane::Menu>(), nullptr);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
