// Reads scripts: comments, ';'-joined touch events, quoted texts, strict numbers. Each command
// checks its argument count and kinds here, so a running script only meets errors that depend on
// the game (an alert that is not open, a finger that is not down).
#include "automation/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace automation {

namespace {

// One word of a command. The quoted flag outlives the removal of the quotes because it decides
// meaning later: "5" in quotes is a text to compare with, a bare 5 is a number, and a selector
// matches a text or an image by it.
struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown by the helpers below and caught in Script::parse, which adds the line number; the helpers
// never know which line they are reading.
struct ParseFailure {
    std::string message;
};

// Cuts the comment off and splits the rest at ';', both only outside quotes.
std::vector<std::string> splitSegments(std::string_view line, std::string& withoutComment) {
    // Starting with one empty segment keeps back() valid and makes a blank or comment-only line
    // come out as exactly one empty segment, which parse tells apart from a gap between two ';'.
    std::vector<std::string> segments(1);
    bool inQuote = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // An escaped character is copied with its backslash and skipped over, so \" does not end
        // the quote and a ';' or '#' after it still counts as text. The escape itself is decoded
        // later, in tokenize.
        if (inQuote && c == '\\' && i + 1 < line.size()) {
            segments.back() += c;
            segments.back() += line[++i];
            continue;
        }
        if (c == '"') inQuote = !inQuote;
        // A path's '#' (alerts/#) sits inside a word; a comment starts a line or follows a space.
        if (!inQuote && c == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) break;
        if (!inQuote && c == ';') {
            segments.emplace_back();
            continue;
        }
        segments.back() += c;
    }
    // Only the ';' separators were dropped from the segments, so joining them again gives the line
    // exactly as written up to its comment. Parse keeps this as the step's text.
    withoutComment.clear();
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i) withoutComment += ';';
        withoutComment += segments[i];
    }
    return segments;
}

// Splits one segment at white space, with a quoted text as a single token whatever spaces it
// holds. A segment of nothing but spaces gives an empty list, while "" gives one quoted token with
// empty text.
std::vector<Token> tokenize(const std::string& segment) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < segment.size()) {
        if (std::isspace(static_cast<unsigned char>(segment[i]))) {
            ++i;
            continue;
        }
        Token token;
        // A quote opens a text only as the first character of a token, and its closing quote ends
        // the token even when no space follows.
        if (segment[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < segment.size()) {
                const char c = segment[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < segment.size()) {
                    const char e = segment[i++];
                    // \n and \t become a line feed and a tab; after a backslash every other
                    // character stands for itself, which covers \" and \\.
                    token.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    continue;
                }
                token.text += c;
            }
            if (!closed) throw ParseFailure{"a quoted text is not closed"};
        } else {
            while (i < segment.size() && !std::isspace(static_cast<unsigned char>(segment[i])))
                token.text += segment[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Reads a bare token as a finite double; `what` names the argument in the error message. Requiring
// the parse to stop at the token's end refuses 12px, and isfinite is needed because from_chars
// also accepts inf and nan. A leading '+' is refused too.
double number(const Token& token, const char* what) {
    double d = 0;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    auto [stop, ec] = std::from_chars(begin, end, d);
    if (token.quoted || ec != std::errc() || stop != end || !std::isfinite(d))
        throw ParseFailure{std::string("malformed number '") + token.text + "' for " + what};
    return d;
}

// Reads a whole number from 0 to `limit`. A value too big for int fails through ec, -1 parses but
// fails the range test, and 1.5 fails because parsing stops at the dot.
int count(const Token& token, const char* what, int limit = 100000000) {
    int n = 0;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    auto [stop, ec] = std::from_chars(begin, end, n);
    if (token.quoted || ec != std::errc() || stop != end || n < 0 || n > limit)
        throw ParseFailure{std::string("malformed count '") + token.text + "' for " + what +
                           " (a whole number from 0 to " + std::to_string(limit) + ")"};
    return n;
}

// Seconds of game time to whole frames of 1/60 s; a day of game time is plenty for any script.
int secondsToFrames(const Token& token, const char* what) {
    const double s = number(token, what);
    // The upper bound also keeps the conversion within int: 86400 s is 5184000 frames.
    if (s < 0 || s > 86400)
        throw ParseFailure{std::string("seconds out of range for ") + what + ": " + token.text};
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 0.6 and so 1, and 0.008 s
    // gives 0.48 and so none.
    return static_cast<int>(std::llround(s * 60));
}

// Turns the right-hand side of an expect into a typed value. Quotes are checked first, so "true"
// and "12" in quotes stay strings while the bare words become a boolean and a number. A bare word
// that is none of these is an error, not a string.
Json expectedValue(const Token& token) {
    if (token.quoted) return Json(token.text);
    if (token.text == "true") return Json(true);
    if (token.text == "false") return Json(false);
    if (token.text == "null") return Json();
    double d = 0;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    auto [stop, ec] = std::from_chars(begin, end, d);
    if (ec != std::errc() || stop != end || !std::isfinite(d))
        throw ParseFailure{"malformed value '" + token.text +
                           "' (a number, true, false, null or a \"quoted string\")"};
    return Json(d);
}

CompareOp compareOp(const Token& token) {
    // Has to agree with compareOpName, which maps the same operators back to their signs.
    static const std::map<std::string, CompareOp> ops = {
        {"==", CompareOp::Equal},     {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
        {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual},
        {"~", CompareOp::Contains}};
    auto it = ops.find(token.text);
    if (token.quoted || it == ops.end())
        throw ParseFailure{"unknown comparison '" + token.text + "' (one of == != < <= > >= ~)"};
    return it->second;
}

platform::LifecycleEvent lifecycleEvent(const Token& token) {
    using platform::LifecycleEvent;
    static const std::map<std::string, LifecycleEvent> events = {
        {"resign-active", LifecycleEvent::ResignActive},
        {"become-active", LifecycleEvent::BecomeActive},
        {"background", LifecycleEvent::EnterBackground},
        {"foreground", LifecycleEvent::EnterForeground},
        {"memory-warning", LifecycleEvent::MemoryWarning},
        {"terminate", LifecycleEvent::Terminate},
        {"time-change", LifecycleEvent::SignificantTimeChange}};
    // Names are bare words, as every other argument that is not a text to match.
    auto it = token.quoted ? events.end() : events.find(token.text);
    if (it == events.end())
        throw ParseFailure{"unknown event " +
                           (token.quoted ? "\"" + token.text + "\"" : "'" + token.text + "'") +
                           " (resign-active, become-active, background, foreground, memory-warning, "
                           "terminate, time-change)"};
    return it->second;
}

// The quotes choose what is matched: a quoted token selects by shown text, a bare one by image
// file name. Only "" can be empty here, since a bare word has at least one character.
NodeSelector selector(const Token& token) {
    if (token.text.empty()) throw ParseFailure{"an empty selector matches nothing"};
    return token.quoted ? NodeSelector::text(token.text) : NodeSelector::image(token.text);
}

// Turns the tokens of one segment into a command with its arguments checked and converted. The
// list must not be empty, because t[0] is read at once; parse deals with empty segments before
// calling this.
ScriptCommand command(const std::vector<Token>& t) {
    using Kind = ScriptCommand::Kind;
    // A new command needs a row here, a case in the switch below and a line in
    // Script::reference().
    static const std::map<std::string, std::pair<Kind, std::pair<size_t, size_t>>> table = {
        // name: kind, (fewest, most) arguments
        {"wait", {Kind::Wait, {1, 1}}},     {"frames", {Kind::Frames, {1, 1}}},
        {"down", {Kind::Down, {3, 3}}},     {"move", {Kind::Move, {3, 3}}},
        {"up", {Kind::Up, {1, 1}}},         {"cancel", {Kind::Cancel, {1, 1}}},
        {"tap", {Kind::Tap, {2, 2}}},       {"drag", {Kind::Drag, {5, 5}}},
        {"accel", {Kind::Accel, {3, 4}}},   {"tapon", {Kind::TapOn, {1, 2}}},
        {"downon", {Kind::DownOn, {2, 3}}}, {"alert", {Kind::Alert, {1, 1}}},
        {"event", {Kind::Event, {1, 1}}},   {"shot", {Kind::Shot, {1, 1}}},
        {"state", {Kind::State, {0, 0}}},   {"expect", {Kind::Expect, {3, 3}}}};
    const std::string& name = t[0].text;
    auto it = t[0].quoted ? table.end() : table.find(name);
    if (it == table.end())
        throw ParseFailure{"unknown command '" + name + "' (wobblecork --help lists them)"};
    const auto [kind, arity] = it->second;
    const size_t args = t.size() - 1;
    // Must come before the switch: its cases index t directly, relying on the fewest count for
    // required arguments and testing args for the optional one.
    if (args < arity.first || args > arity.second) {
        // Saying "or" is enough because each range in the table spans at most two neighbouring
        // counts: accel with two arguments reports "takes 3 or 4 arguments, not 2".
        std::string expected = arity.first == arity.second
                                   ? std::to_string(arity.first)
                                   : std::to_string(arity.first) + " or " + std::to_string(arity.second);
        throw ParseFailure{"'" + name + "' takes " + expected + " argument" + (arity.second == 1 ? "" : "s") +
                           ", not " + std::to_string(args)};
    }

    ScriptCommand c;
    c.kind = kind;
    switch (kind) {
    // Seconds become frames here, so wait 0.5 and frames 30 carry the same count.
    case Kind::Wait: c.frames = secondsToFrames(t[1], "wait"); break;
    case Kind::Frames: c.frames = count(t[1], "frames"); break;
    case Kind::Down:
    case Kind::Move:
        // The finger's ID stays text, so it may be any word and needs no number check.
        c.finger = t[1].text;
        c.x = number(t[2], "x");
        c.y = number(t[3], "y");
        break;
    case Kind::Up:
    case Kind::Cancel: c.finger = t[1].text; break;
    case Kind::Tap:
        c.x = number(t[1], "x");
        c.y = number(t[2], "y");
        break;
    case Kind::Drag:
        c.x = number(t[1], "x1");
        c.y = number(t[2], "y1");
        c.x2 = number(t[3], "x2");
        c.y2 = number(t[4], "y2");
        c.frames = secondsToFrames(t[5], "drag");
        break;
    case Kind::Accel:
        c.ax = number(t[1], "accel x");
        c.ay = number(t[2], "accel y");
        c.az = number(t[3], "accel z");
        // Without the fourth argument the count is -1, meaning the reading holds until changed; a
        // written count can't be negative, so the two never mix.
        c.frames = args == 4 ? count(t[4], "accel") : -1;
        break;
    case Kind::TapOn:
        c.selector = selector(t[1]);
        // Without an index the first match, number 0, is taken.
        c.nth = args == 2 ? count(t[2], "tapon") : 0;
        break;
    case Kind::DownOn:
        c.finger = t[1].text;
        c.selector = selector(t[2]);
        c.nth = args == 3 ? count(t[3], "downon") : 0;
        break;
    case Kind::Alert: c.nth = count(t[1], "alert", 64); break;
    case Kind::Event: c.event = lifecycleEvent(t[1]); break;
    case Kind::Shot:
        c.file = t[1].text;
        if (c.file.empty()) throw ParseFailure{"shot needs a file name"};
        break;
    case Kind::State: break;
    case Kind::Expect:
        // The path is not checked against the state here; the comparison sign and the value are.
        c.path = t[1].text;
        c.op = compareOp(t[2]);
        c.value = expectedValue(t[3]);
        break;
    }
    return c;
}

} // namespace

// Gives the selector in its script spelling, with quotes marking a text, but does not put escapes
// back.
std::string NodeSelector::describe() const {
    if (by == By::Image) return value;
    return "\"" + value + "\"";
}

// The kinds that parse lets share a line. Tap and drag are left out because they run frames of
// their own between down and up, so they can't be part of a single touch event.
bool ScriptCommand::isTouch() const {
    return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up || kind == Kind::Cancel ||
           kind == Kind::DownOn;
}

std::string ScriptError::describe() const { return "line " + std::to_string(line) + ": " + message; }

// The sign of an operator as scripts write it. The final "?" is reached only by a value outside
// the enumeration.
std::string_view compareOpName(CompareOp op) {
    switch (op) {
    case CompareOp::Equal: return "==";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::Greater: return ">";
    case CompareOp::GreaterEqual: return ">=";
    case CompareOp::Contains: return "~";
    }
    return "?";
}

// Reads the source line by line into steps, one for each line that holds commands. The first bad
// line ends the parse with its error, and the steps read before it are discarded.
std::variant<Script, ScriptError> Script::parse(std::string_view source) {
    Script script;
    int lineNumber = 0;
    size_t pos = 0;
    // The test allows pos to equal the size, so an empty source, or the end after a final newline,
    // is read as one more empty line and adds no step.
    while (pos <= source.size()) {
        size_t eol = source.find('\n', pos);
        if (eol == std::string_view::npos) eol = source.size();
        std::string_view line = source.substr(pos, eol - pos);
        // Lines ending in \r\n lose the \r, which would otherwise stay in the step's text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = eol + 1;
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++lineNumber;

        ScriptStep step;
        step.line = lineNumber;
        try {
            std::string text;
            const auto segments = splitSegments(line, text);
            for (const std::string& segment : segments) {
                const auto tokens = tokenize(segment);
                if (tokens.empty()) {
                    // An empty segment is fine when it is the whole line, but beside a ';' it
                    // means a missing command: "up 1;" splits into "up 1" and an empty segment,
                    // and fails.
                    if (segments.size() > 1) throw ParseFailure{"an empty command between ';'"};
                    continue;
                }
                step.commands.push_back(command(tokens));
            }
            // A command alone on its line may be of any kind; only joined ones must all be
            // touches, since they are sent as one event.
            if (step.commands.size() > 1) {
                for (const ScriptCommand& c : step.commands)
                    if (!c.isTouch())
                        throw ParseFailure{"only down, move, up, cancel and downon can be joined with ';' "
                                           "into one touch event"};
            }
            const size_t first = text.find_first_not_of(" \t");
            const size_t last = text.find_last_not_of(" \t");
            // Trims the spaces and tabs around the line; a line left blank gives an empty text
            // instead of a substr from npos.
            step.text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
        } catch (const ParseFailure& failure) {
            return ScriptError{lineNumber, failure.message};
        }
        if (!step.commands.empty()) script.steps_.push_back(std::move(step));
        if (eol == source.size()) break;
    }
    return script;
}

// The help text, kept by hand: changes to the command table, the event names, the operators or the
// argument rules above must be repeated here. It is a string literal, so the pointer stays valid
// for the whole run and must not be freed.
const char* Script::reference() {
    return R"(Script commands (one per line; a word starting with '#' starts a comment; touch commands joined by
';' on one line form one touch event):
  wait S                   run frames of 1/60 s for S seconds (rounded to whole frames)
  frames N                 run N frames
  down ID X Y              put finger ID down at scene point X Y (origin lower left, y up)
  move ID X Y              move finger ID
  up ID                    lift finger ID
  cancel ID                cancel finger ID
  tap X Y                  a finger down, one frame, up
  drag X1 Y1 X2 Y2 S       down at X1 Y1, move every frame along the line for S seconds, up at X2 Y2
  accel X Y Z [N]          deliver this reading every frame, for N frames or until the next accel
                           (in units of gravity; no readings arrive before the first accel)
  tapon SEL [N]            tap the Nth (from 0) visible node that SEL matches
  downon ID SEL [N]        put finger ID down on that node
                           SEL is an image file name (a sprite or bar showing it) or a "quoted text"
                           (a label showing exactly that text); nodes are searched depth first in
                           drawing order; no match fails like an expect
  alert N                  press button N (from 0) of the topmost alert (an error if none is open)
  event NAME               resign-active, become-active, background, foreground, memory-warning,
                           terminate, time-change
  shot FILE                save the current frame as a PNG
  state                    print the state as one JSON line
  expect PATH OP VALUE     check one value of the state: PATH separates keys with '/', a number
                           indexes an array, '#' is an array's length; OP is == != < <= > >= or ~
                           (contains); VALUE is a number, true, false, null or a "quoted string"

State keys: frame time scene transition entry stage instruction hint hintShown barVisible paused
  pausing overlay data/<field> saved/<key> alerts/<i>/{tag,title,message,buttons} sounds/<file>
  music vibrations urls console nodes/<i>/{kind,image,text,x,y,w,h,z,visible,opacity,rotation,
  scaleX,scaleY}
)";
}

} // namespace automation
