// Draws and runs the alerts. The nodes are rebuilt whenever the shown alert changes; they live
// outside every scene (the director draws them as its overlay), so scene changes never touch them.
//
// A press, in this order: the alert leaves the queue, the next one (if any) becomes the shown
// one, and then the delegate of the closed alert is told, if it still exists. So a delegate that
// shows a new alert sees it queued behind the ones already waiting.
#include "platform/AlertCenter.h"

#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

// The game's own look: its lettering, a rounded panel of its warm paper with a dark ink rim,
// and the buttons' words in its blue, the affirmative one (the last) in its green.
constexpr const char* kFont = engine::kGameFont;
constexpr const char* kCornerImage = "alert-corner.png"; // the top-left corner, kCorner square
constexpr float kPanelWidth = 280;
constexpr float kPadding = 18;
constexpr float kButtonHeight = 44;
constexpr float kTitleSize = 21;
constexpr float kMessageSize = 16;
constexpr float kButtonSize = 20;
constexpr float kCorner = 16;
constexpr float kRim = 3;

constexpr engine::Color4B kDim{30, 20, 10, 120};
constexpr engine::Color4B kPaper{251, 241, 220, 255};
constexpr engine::Color4B kInk{59, 42, 32, 255};
constexpr engine::Color4B kSeparator{216, 190, 150, 255};
constexpr engine::Color3B kTitleColor{59, 42, 32};
constexpr engine::Color3B kMessageColor{90, 66, 48};
constexpr engine::Color3B kButtonColor{42, 106, 166};
constexpr engine::Color3B kAffirmativeColor{74, 147, 49};

void addLayer(engine::Node* root, engine::Color4B color, float x, float y, float w, float h) {
    auto layer = engine::ColorLayer::create(color, w, h);
    layer->setPosition(x, y);
    root->addChild(layer);
}

// The panel: paper with an ink rim, its corners one quarter-disc picture mirrored into place.
void addRoundedPanel(engine::Node* root, const engine::Rect& r) {
    const float x = r.minX(), y = r.minY(), w = r.size.width, h = r.size.height, c = kCorner;
    addLayer(root, kPaper, x + c, y, w - 2 * c, h);
    addLayer(root, kPaper, x, y + c, c, h - 2 * c);
    addLayer(root, kPaper, x + w - c, y + c, c, h - 2 * c);
    addLayer(root, kInk, x + c, y, w - 2 * c, kRim);
    addLayer(root, kInk, x + c, y + h - kRim, w - 2 * c, kRim);
    addLayer(root, kInk, x, y + c, kRim, h - 2 * c);
    addLayer(root, kInk, x + w - kRim, y + c, kRim, h - 2 * c);
    for (const bool left : {true, false}) {
        for (const bool top : {true, false}) {
            auto corner = engine::Sprite::create(kCornerImage);
            corner->setPosition(left ? x + c / 2 : x + w - c / 2, top ? y + h - c / 2 : y + c / 2);
            corner->setScaleX(left ? 1 : -1);
            corner->setScaleY(top ? 1 : -1);
            root->addChild(corner);
        }
    }
}

float textHeight(const std::string& text, float size, float width) {
    if (text.empty()) return 0;
    engine::FontMetrics& metrics = engine::Director::get().fontMetrics();
    engine::TextLayoutResult layout = engine::layoutText(
        metrics, kFont, size, text, engine::Size(width, 10000), engine::TextAlignment::Center);
    return static_cast<float>(std::max<size_t>(layout.lines.size(), 1)) * metrics.lineHeight(kFont, size);
}

} // namespace

AlertCenter::AlertCenter() = default;
AlertCenter::~AlertCenter() = default;

void AlertCenter::show(const AlertView& alert) {
    // Modal from the moment it is asked for: no later finger of a touch being delivered acts on
    // the screen under it.
    engine::Director::get().touchDispatcher().endEvent();
    queue_.push_back(alert);
    if (queue_.size() == 1) stale_ = true;
}

bool AlertCenter::press(int buttonIndex) {
    if (queue_.empty() || buttonIndex < 0 || buttonIndex >= queue_.front().numberOfButtons()) return false;
    AlertView closed = queue_.front();
    queue_.pop_front();
    fingers_.clear();
    stale_ = true;
    if (AlertViewDelegate* delegate = closed.delegate()) delegate->alertView(closed, buttonIndex);
    return true;
}

bool AlertCenter::pressLast() { return !queue_.empty() && press(queue_.front().numberOfButtons() - 1); }

bool AlertCenter::pressFirst() { return press(0); }

void AlertCenter::clear() {
    queue_.clear();
    fingers_.clear();
    buttonRects_.clear();
    if (root_) root_->removeAllChildren();
    stale_ = false;
}

int AlertCenter::buttonAt(engine::Point p) const {
    for (size_t i = 0; i < buttonRects_.size(); ++i)
        if (buttonRects_[i].containsPoint(p)) return static_cast<int>(i);
    return -1;
}

void AlertCenter::handleTouches(const std::vector<engine::TouchDispatcher::Change>& changes) {
    layout();
    for (const engine::TouchDispatcher::Change& change : changes) {
        const engine::Point p = engine::Director::get().convertToGL(change.viewLocation);
        auto held = std::find_if(fingers_.begin(), fingers_.end(),
                                 [&](const auto& f) { return f.first == change.finger; });
        switch (change.phase) {
        case engine::TouchPhase::Began:
            if (held == fingers_.end()) fingers_.emplace_back(change.finger, buttonAt(p));
            break;
        case engine::TouchPhase::Ended:
            if (held != fingers_.end()) {
                const int button = held->second;
                fingers_.erase(held);
                // Like a system button: it counts when the finger lifts on the button it went down on.
                if (button >= 0 && buttonAt(p) == button) {
                    press(button);
                    return; // the rest of this event belonged to the alert that closed
                }
            }
            break;
        case engine::TouchPhase::Cancelled:
            if (held != fingers_.end()) fingers_.erase(held);
            break;
        default: break;
        }
    }
}

void AlertCenter::layout() {
    if (!stale_) return;
    stale_ = false;
    if (!root_) root_ = engine::Node::create();
    root_->removeAllChildren();
    buttonRects_.clear();
    if (queue_.empty()) return;
    rebuild();
}

void AlertCenter::rebuild() {
    const AlertView& alert = queue_.front();
    const engine::Size win = engine::Director::get().winSize();
    const float textWidth = kPanelWidth - 2 * kPadding;

    const float titleH = textHeight(alert.title(), kTitleSize, textWidth);
    const float messageH = textHeight(alert.message(), kMessageSize, textWidth);
    const int buttons = alert.numberOfButtons();
    const bool sideBySide = buttons <= 2;
    const int rows = buttons == 0 ? 0 : (sideBySide ? 1 : buttons);
    const float textBlock = kPadding + titleH + (messageH > 0 ? 6 + messageH : 0) + kPadding;
    const float panelH = textBlock + rows * kButtonHeight;
    const float x0 = (win.width - kPanelWidth) / 2;
    const float y0 = (win.height - panelH) / 2;

    root_->addChild(engine::ColorLayer::create(kDim, win.width, win.height));
    addRoundedPanel(root_.get(), {x0, y0, kPanelWidth, panelH});

    float top = y0 + panelH - kPadding;
    if (titleH > 0) {
        auto title = engine::Label::create(alert.title(), engine::Size(textWidth, titleH),
                                           engine::TextAlignment::Center, kFont, kTitleSize);
        title->setColor(kTitleColor);
        title->setPosition(win.width / 2, top - titleH / 2);
        root_->addChild(title);
        top -= titleH + 6;
    }
    if (messageH > 0) {
        auto message = engine::Label::create(alert.message(), engine::Size(textWidth, messageH),
                                             engine::TextAlignment::Center, kFont, kMessageSize);
        message->setColor(kMessageColor);
        message->setPosition(win.width / 2, top - messageH / 2);
        root_->addChild(message);
    }

    // Button 0 is on the left, or on top when they are stacked, as on the phone.
    for (int i = 0; i < buttons; ++i) {
        engine::Rect r;
        if (sideBySide) {
            const float w = kPanelWidth / static_cast<float>(buttons);
            r = engine::Rect(x0 + w * static_cast<float>(i), y0, w, kButtonHeight);
        } else {
            r = engine::Rect(x0, y0 + kButtonHeight * static_cast<float>(buttons - 1 - i), kPanelWidth,
                             kButtonHeight);
        }
        buttonRects_.push_back(r);

        // Separators stop short of the rim.
        addLayer(root_.get(), kSeparator, r.minX() + kRim, r.maxY() - 1.5f, r.size.width - 2 * kRim, 1.5f);
        if (sideBySide && i > 0)
            addLayer(root_.get(), kSeparator, r.minX() - 0.75f, r.minY() + kRim, 1.5f, kButtonHeight - 8);
        auto label = engine::Label::create(alert.buttonTitles()[static_cast<size_t>(i)], kFont, kButtonSize);
        label->setColor(i == buttons - 1 && buttons > 1 ? kAffirmativeColor : kButtonColor);
        label->setPosition(r.midX(), r.midY());
        root_->addChild(label);
    }
}

} // namespace platform
