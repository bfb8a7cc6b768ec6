// The fail screen: the restart point is copied when it is built, inside gotoFailScreen, so before
// the rotate-and-zoom starts; checkptNum and the IQ keep their values. No time limit, no other exit.
#include "Scenes/FailScene.h"

#include "Data.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

using namespace engine;

Ptr<Scene> FailScene::scene() {
    Ptr<Scene> s = Scene::create();
    s->addChild(engine::create<FailScene>());
    return s;
}

bool FailScene::init() {
    if (!Layer::init()) return false;
    const Size win = Director::get().winSize();
    addChild(Sprite::create("fail-bg.jpg"), 0)->setPosition(0.5f * win.width, 0.5f * win.height);
    setTouchEnabled(true);
    Data& data = Data::get();
    data.setStageIdx(data.failToStageIdx());
    data.setStageNum(data.failToStageNum());
    return true;
}

void FailScene::registerWithTouchDispatcher() { addTargetedDelegate(0, true); }

bool FailScene::touchBegan(Touch*, const TouchEvent&) {
    // The navigation clicks once more: a tap here is heard twice while sound is on.
    StageScene::playSoundEffect("click.caf");
    if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->gotoStageScene();
    return false;
}
