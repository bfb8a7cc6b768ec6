// Runs the scenes. One frame, always in this order (the game and the tests run the same path):
//   1. input: the platform hands touches to touchDispatcher() and a reading to accelerometer()
//      before calling mainLoop (both go on while paused)
//   2. scheduler tick (updates, timers, actions) unless paused; dt is 0 after setNextDeltaTimeZero
//   3. the running transition is stepped (unless paused) and ends when its time is up; then a
//      pending scene is installed: at once without a transition, else its transition starts
//   4. scenes that left during the frame are let go; every node is freed as its last holder lets go
//   5. the frame is drawn into the draw list: the running scene (during a transition the
//      outgoing and the incoming one, moved as the transition asks), then the overlay; a run
//      that shows no frames (headless) turns this step off and draws only when it needs pixels
//
// Transitions: the incoming scene enters when the transition starts (its timers and actions run);
// the outgoing scene keeps running until the end, then exits and is cleaned up. No touches are
// delivered from the moment a transition is asked for until it ends. A replace asked for while a
// transition runs first finishes the running one at once. A scene change asked for while paused is
// still installed at step 3, but its transition does not step (and its scene's timers and actions
// do not run) until resume.
// NOTE: a scene that leaves is exited and cleaned up at once but held until step 4 of its frame
// (touch deliveries are step 1), so a callback that replaced the scene from inside it, and so
// ended its transition, still runs on live nodes: its own and every ancestor's.
#pragma once

#include "engine/Accelerometer.h"
#include "engine/DrawList.h"
#include "engine/FallbackFontMetrics.h"
#include "engine/FontMetrics.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextAhead.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"

#include <vector>

namespace engine {

enum class Transition { None, SlideInRight, SlideInLeft, RotoZoom };

class Director {
public:
    static Director& get();

    // Services the backend provides; set once at start-up (tests use fakes).
    void setFontMetrics(FontMetrics* metrics) { fontMetrics_ = metrics; }
    // The backend's metrics, or a simple built-in measure when none is set.
    FontMetrics& fontMetrics();
    TextureCache& textureCache() { return textureCache_; }
    TextAhead& textAhead() { return textAhead_; }
    Scheduler& scheduler() { return scheduler_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    Accelerometer& accelerometer() { return accelerometer_; }

    // --- scenes --------------------------------------------------------------------------------
    void runWithScene(const Ptr<Scene>& scene);
    // The new scene is installed in step 3 of the frame; a second replace before then wins.
    void replaceScene(const Ptr<Scene>& scene, Transition transition = Transition::None, float duration = 0);
    Scene* runningScene() const { return running_.get(); }
    // While a transition runs: the scene coming in (nullptr otherwise).
    Scene* incomingScene() const { return incoming_.get(); }
    bool isInTransition() const { return incoming_ || pending_; }
    // The scene a player sees as current: the incoming one during a transition.
    Scene* currentScene() const;

    // --- time ----------------------------------------------------------------------------------
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setNextDeltaTimeZero(bool v) { nextDeltaZero_ = v; }
    // Runs one frame of `dt` seconds (steps 2 to 5 above); does nothing while not animating.
    void mainLoop(float dt);
    long long frameCount() const { return frames_; }
    double totalTime() const { return time_; }

    // --- drawing -------------------------------------------------------------------------------
    // The last frame drawn.
    const DrawList& drawList() const { return drawList_; }
    void drawScene();
    // Whether mainLoop draws each frame into the draw list (on unless turned off; end() turns it
    // back on). Off, drawList() keeps the last frame drawn until drawScene() is called.
    void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
    bool drawsFrames() const { return drawsFrames_; }
    // Drawn above every scene (alerts, pinned fingers, help); not owned.
    void setOverlay(Node* overlay) { overlay_ = overlay; }

    // --- misc ----------------------------------------------------------------------------------
    void purgeCachedData();
    // Ends the engine: the scene exits, every handler, timer and action is removed, caches are
    // emptied, and the director is as new (tests call this between cases): the font metrics and
    // the texture cache's image source are unset too, so whoever starts it again sets them.
    void end();
    Size winSize() const { return {480, 320}; }
    // View points (origin top left, y down) to scene points (origin lower left, y up).
    Point convertToGL(Point viewPoint) const { return {viewPoint.x, winSize().height - viewPoint.y}; }
    Point convertToUI(Point scenePoint) const { return {scenePoint.x, winSize().height - scenePoint.y}; }

private:
    void installPending();
    void stepTransition(float dt);
    void finishTransition();
    // The scene that left: exited and cleaned up now, freed at step 4 of the frame.
    void retire(Ptr<Scene> scene);
    // Where the outgoing or incoming scene is drawn at progress t (0 to 1); scale 0 hides it.
    AffineTransform transitionTransform(bool incoming, float t) const;

    FontMetrics* fontMetrics_ = nullptr;
    FallbackFontMetrics fallbackMetrics_;
    TextureCache textureCache_;
    TextAhead textAhead_;
    Scheduler scheduler_;
    TouchDispatcher touchDispatcher_;
    Accelerometer accelerometer_;

    Ptr<Scene> running_;
    Ptr<Scene> pending_;
    Ptr<Scene> incoming_;
    std::vector<Ptr<Scene>> retired_;
    Transition pendingTransition_ = Transition::None;
    Transition transition_ = Transition::None;
    float pendingDuration_ = 0;
    float transitionDuration_ = 0;
    float transitionElapsed_ = 0;

    bool paused_ = false;
    bool animating_ = true;
    bool nextDeltaZero_ = false;
    bool drawsFrames_ = true;
    long long frames_ = 0;
    double time_ = 0;
    DrawList drawList_;
    Node* overlay_ = nullptr;
};

} // namespace engine
