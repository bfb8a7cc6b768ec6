// The credits screen: one picture, one way out.
#include "Scenes/Credit.h"

#include "ZuboAppDelegate.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

using namespace engine;

Ptr<Scene> Credit::scene() {
    Ptr<Scene> s = Scene::create();
    s->addChild(engine::create<Credit>());
    return s;
}

bool Credit::init() {
    if (!Layer::init()) return false;
    const Size win = Director::get().winSize();
    addChild(Sprite::create("credits.jpg"))->setPosition(0.5f * win.width, 0.5f * win.height);
    setTouchEnabled(true);
    return true;
}

// Priority -1, before anything else on the screen.
void Credit::registerWithTouchDispatcher() { addTargetedDelegate(-1, true); }

bool Credit::touchBegan(Touch*, const TouchEvent&) {
    if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->gotoMainMenu();
    return true;
}
