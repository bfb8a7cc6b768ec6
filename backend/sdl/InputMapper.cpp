// SDL events to the phone's input; see InputMapper.h.
#include "backend/sdl/InputMapper.h"

#include <algorithm>

namespace backend {

using engine::Point;
using engine::TouchPhase;
using platform::LifecycleEvent;

namespace {

// The mouse's and the fingers' events and key releases: the events a finger's held moves stay
// held among, and those the help swallows.
bool isPointerOrKeyUp(Uint32 type) {
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYUP: return true;
    default: return false;
    }
}
constexpr double kStandardGravity = 9.80665;
} // namespace

void InputMapper::send(const PointerFingers::Changes& changes) {
    if (changes.empty()) return;
    const bool onlyMoves = std::all_of(changes.begin(), changes.end(),
                                       [](const auto& c) { return c.phase == TouchPhase::Moved; });
    if (inFrame_ && onlyMoves) {
        for (const auto& change : changes) {
            auto held = std::find_if(heldMoves_.begin(), heldMoves_.end(),
                                     [&](const auto& h) { return h.finger == change.finger; });
            if (held != heldMoves_.end())
                held->viewLocation = change.viewLocation;
            else
                heldMoves_.push_back(change);
        }
        return;
    }
    flushMoves();
    sink_.touches(changes);
}

void InputMapper::flushMoves() {
    if (heldMoves_.empty()) return;
    // Emptied before the sink hears of them: what the game does with them may send more.
    const PointerFingers::Changes moves = std::move(heldMoves_);
    heldMoves_.clear();
    sink_.touches(moves);
}

void InputMapper::handleFrame(const std::vector<SDL_Event>& events) {
    inFrame_ = true;
    for (const SDL_Event& event : events) handle(event);
    inFrame_ = false;
    flushMoves();
}

void InputMapper::handle(const SDL_Event& event) {
    // Whatever is not a finger's own event goes after the moves held back before it. A key's first
    // press may reach the sink (Enter, F1); its repeats and release never do.
    const bool keyRepeat = event.type == SDL_KEYDOWN && event.key.repeat;
    if (!isPointerOrKeyUp(event.type) && !keyRepeat) flushMoves();
    if (helpShown_) {
        if (isPointerOrKeyUp(event.type)) return;
        switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keycode k = event.key.keysym.sym;
            if (event.key.repeat) return;
            if (k == SDLK_F1 || k == SDLK_ESCAPE) toggleHelp();
            if (k == SDLK_F11) sink_.toggleFullscreen();
            return;
        }
        default: break;
        }
    }
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: mouseButton(event.button, true); break;
    case SDL_MOUSEBUTTONUP: mouseButton(event.button, false); break;
    case SDL_MOUSEMOTION: mouseMotion(event.motion); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(event.tfinger); break;
    case SDL_KEYDOWN: key(event.key, true); break;
    case SDL_KEYUP: key(event.key, false); break;
    case SDL_WINDOWEVENT: window(event.window); break;
    case SDL_QUIT: sink_.lifecycle(LifecycleEvent::Terminate); break;
    case SDL_APP_TERMINATING: sink_.lifecycle(LifecycleEvent::Terminate); break;
    case SDL_APP_LOWMEMORY: sink_.lifecycle(LifecycleEvent::MemoryWarning); break;
    // A phone's own application events.
    case SDL_APP_WILLENTERBACKGROUND:
        cancelFingers();
        sink_.lifecycle(LifecycleEvent::ResignActive);
        break;
    case SDL_APP_DIDENTERBACKGROUND: sink_.lifecycle(LifecycleEvent::EnterBackground); break;
    case SDL_APP_WILLENTERFOREGROUND: sink_.lifecycle(LifecycleEvent::EnterForeground); break;
    case SDL_APP_DIDENTERFOREGROUND: sink_.lifecycle(LifecycleEvent::BecomeActive); break;
    case SDL_CONTROLLERSENSORUPDATE:
        if (event.csensor.sensor == SDL_SENSOR_ACCEL) {
            controller_ = controllerToPhone(event.csensor.data);
            controllerId_ = event.csensor.which;
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Back to the keyboard when the controller that fed the readings goes away.
        if (event.cdevice.which == controllerId_) {
            controller_.reset();
            controllerId_ = -1;
        }
        break;
    default: break;
    }
}

void InputMapper::mouseButton(const SDL_MouseButtonEvent& e, bool down) {
    // Touch screens also send mouse events of their own; their finger events already count.
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const Point view = letterbox_.windowToView({static_cast<float>(e.x), static_cast<float>(e.y)});
    const bool onScreen = letterbox_.isOnScreen(view);
    if (e.button == SDL_BUTTON_LEFT) {
        send(down ? pointer_.leftDown(view, onScreen) : pointer_.leftUp(view));
    } else if (e.button == SDL_BUTTON_RIGHT && down) {
        if (ctrlHeld_[0] || ctrlHeld_[1])
            pointer_.toggleMark(view, onScreen);
        else
            send(pointer_.rightClick(view, onScreen));
    }
}

void InputMapper::mouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const Point view = letterbox_.windowToView({static_cast<float>(e.x), static_cast<float>(e.y)});
    send(pointer_.pointerMoved(view, shiftHeld_[0] || shiftHeld_[1]));
}

void InputMapper::finger(const SDL_TouchFingerEvent& e) {
    const engine::Size w = letterbox_.windowSize();
    const Point view = letterbox_.clampToScreen(letterbox_.windowToView({e.x * w.width, e.y * w.height}));
    const auto key = std::make_pair(e.touchId, e.fingerId);
    auto it = screenFingers_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        if (it != screenFingers_.end()) return;
        if (!letterbox_.isOnScreen(letterbox_.windowToView({e.x * w.width, e.y * w.height}))) return;
        const int id = nextScreenFinger_++;
        screenFingers_[key] = {id, view};
        send({{id, TouchPhase::Began, view}});
        return;
    }
    // A finger that went down in the bars was never a touch.
    if (it == screenFingers_.end()) return;
    const int id = it->second.first;
    if (e.type == SDL_FINGERMOTION) {
        if (it->second.second == view) return;
        it->second.second = view;
        send({{id, TouchPhase::Moved, view}});
    } else {
        screenFingers_.erase(it);
        send({{id, TouchPhase::Ended, view}});
    }
}

void InputMapper::key(const SDL_KeyboardEvent& e, bool down) {
    using Arrow = TiltSimulator::Arrow;
    using Posture = TiltSimulator::Posture;
    switch (e.keysym.sym) {
    case SDLK_LEFT: tilt_.setArrow(Arrow::Left, down); return;
    case SDLK_RIGHT: tilt_.setArrow(Arrow::Right, down); return;
    case SDLK_UP: tilt_.setArrow(Arrow::Up, down); return;
    case SDLK_DOWN: tilt_.setArrow(Arrow::Down, down); return;
    // Tracked from the keys themselves, so a drag knows Shift without asking the keyboard. Shift
    // also makes the arrows turn slowly, for aiming.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        shiftHeld_[e.keysym.sym == SDLK_LSHIFT ? 0 : 1] = down;
        tilt_.setFine(shiftHeld_[0] || shiftHeld_[1]);
        return;
    case SDLK_LCTRL: setCtrl(0, down); return;
    case SDLK_RCTRL: setCtrl(1, down); return;
    default: break;
    }
    // Everything else acts once per press, not on key repeat.
    if (!down || e.repeat) return;
    switch (e.keysym.sym) {
    case SDLK_1: tilt_.jumpTo(Posture::Upright); break;
    case SDLK_2: tilt_.jumpTo(Posture::UpsideDown); break;
    case SDLK_3: tilt_.jumpTo(Posture::PortraitLeft); break;
    case SDLK_4: tilt_.jumpTo(Posture::PortraitRight); break;
    case SDLK_5: tilt_.jumpTo(Posture::FaceUp); break;
    case SDLK_6: tilt_.jumpTo(Posture::FaceDown); break;
    case SDLK_s: tilt_.shake(); break;
    case SDLK_w: tilt_.swing(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: sink_.alertKey(true); break;
    case SDLK_ESCAPE: sink_.alertKey(false); break;
    case SDLK_F1: toggleHelp(); break;
    case SDLK_F11: sink_.toggleFullscreen(); break;
    default: break;
    }
}

void InputMapper::releaseAll() {
    cancelFingers();
    releaseKeys();
}

void InputMapper::releaseKeys() {
    shiftHeld_[0] = shiftHeld_[1] = false;
    tilt_.setFine(false);
    ctrlHeld_[0] = ctrlHeld_[1] = false;
    for (auto arrow : {TiltSimulator::Arrow::Left, TiltSimulator::Arrow::Right, TiltSimulator::Arrow::Up,
                       TiltSimulator::Arrow::Down}) {
        tilt_.setArrow(arrow, false);
    }
}

void InputMapper::toggleHelp() {
    // The fingers under the player's hand lift first, while the game still takes touches; the
    // pinned fingers and marks stay where they are, since the game waits under the help.
    if (!helpShown_) {
        PointerFingers::Changes changes = pointer_.cancelLeft();
        cancelScreenFingers(changes);
        send(changes);
        releaseKeys();
    }
    helpShown_ = !helpShown_;
    sink_.toggleHelp();
}

// The marked fingers land when the last Ctrl key is let go.
void InputMapper::setCtrl(int side, bool down) {
    ctrlHeld_[side] = down;
    if (!down && !ctrlHeld_[0] && !ctrlHeld_[1]) send(pointer_.landMarks());
}

void InputMapper::cancelFingers() {
    PointerFingers::Changes changes = pointer_.cancelAll();
    cancelScreenFingers(changes);
    send(changes);
}

void InputMapper::cancelScreenFingers(PointerFingers::Changes& changes) {
    for (const auto& [key, finger] : screenFingers_) {
        changes.push_back({finger.first, TouchPhase::Cancelled, finger.second});
    }
    screenFingers_.clear();
}

void InputMapper::window(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Fingers down when the window loses focus are cancelled, as a phone cancels them; keys
        // released while the window had no focus never send their key-up here.
        releaseAll();
        sink_.lifecycle(LifecycleEvent::ResignActive);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: sink_.lifecycle(LifecycleEvent::BecomeActive); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised_) {
            minimised_ = true;
            sink_.lifecycle(LifecycleEvent::EnterBackground);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // Restoring from maximised also says "restored"; only a minimised window comes back.
        if (minimised_) {
            minimised_ = false;
            sink_.lifecycle(LifecycleEvent::EnterForeground);
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        setWindowSize({static_cast<float>(e.data1), static_cast<float>(e.data2)});
        sink_.windowResized();
        break;
    default: break;
    }
}

bool InputMapper::isTiltFigureShown() const {
    // Half a degree: less is no tilt a stage could tell from upright.
    constexpr double kAway = 0.5;
    return !controller_ && (tilt_.isMoving() || tilt_.isAwayFromUpright(kAway));
}

engine::Acceleration InputMapper::reading(double dt) {
    engine::Acceleration keyboard = tilt_.step(dt);
    if (!controller_) return keyboard;
    engine::Acceleration a = *controller_;
    a.timestamp = keyboard.timestamp;
    return a;
}

engine::Acceleration InputMapper::controllerToPhone(const float m[3]) {
    // The sensor reads the push against gravity (+y when upright); the phone reads gravity itself.
    engine::Acceleration a;
    a.x = -m[1] / kStandardGravity;
    a.y = m[0] / kStandardGravity;
    a.z = -m[2] / kStandardGravity;
    return a;
}

} // namespace backend
