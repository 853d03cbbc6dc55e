/*
 * Reads the ballparks' text files, checks the values as they are read and builds the Ballpark
 * objects from them. A Reader takes the common lines first and the park's lines second, so the
 * park's entries win; ParseBallpark then asks it for values by key and label, and the Read helpers
 * fill in fence, pitching, runner and boundary data. BuildBoundaries runs last, on the filled
 * park. An unknown, missing or malformed entry throws a BallparkError naming the park, the file
 * and, where there is one, the line. Ballparks does this once for all parks and keeps the result.
 */
#include "field/park/ballpark_loader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "engine/core/keyword_lines.h"
#include "engine/core/text_resources.h"
#include "field/park/ballpark_boundaries.h"

namespace pennantry {

using engine::Shape;
using engine::Vec2;

namespace {

// One line of a park file: its key, its words and the text after the key.
struct Entry {
    // For a key with labels, words has the label removed while rest still begins with it. In
    // "fielder SS 1 2", words[0] is therefore "1".
    std::string file;
    int line = 0;
    std::string key;
    std::vector<std::string> words;  // after the key
    std::string rest;                // the text after the key, for names and notes
};

// Every key a park file may hold, and whether its first word is a label
// (so that "fielder 1B" and "fielder 2B" are different entries).
const std::map<std::string, std::set<std::string>, std::less<>>& Keys()
{
    // An empty set means that the key takes no label. A new key must be listed here before Read
    // accepts it, and it has no effect until some code below asks for it. The table is built on
    // first use and shared by all readers.
    static const std::map<std::string, std::set<std::string>, std::less<>> keys = {
        {"name", {}}, {"cycled_name", {}}, {"note", {}},
        {"home_plate", {}}, {"first_base", {}}, {"second_base", {}}, {"third_base", {}}, {"mound", {}},
        {"base_trigger", {}}, {"leadoff", {"1B", "2B", "3B"}},
        {"pitch_release", {}}, {"catcher_spot", {}}, {"batter_right", {}}, {"batter_left", {}},
        {"strike_zone", {}}, {"aim", {"strike", "inside", "outside"}}, {"catcher_box", {}}, {"hitting_area", {}},
        {"hitbox_offset", {}}, {"bat_ground", {}}, {"ball_radius", {}}, {"shadow_radius", {}},
        {"pitch_path", {"FB", "CH", "SL", "SL2"}}, {"pitch_break", {"CH", "SL", "SL2"}},
        {"pitch_clip", {"length", "steal", "release", "idle"}},
        {"swing_clip", {"length", "hitbox", "went_around", "miss", "idle"}},
        {"fielder", {"1B", "2B", "3B", "SS", "LF", "CF", "RF", "P", "C"}},
        {"relay", {"LF", "CF", "RF"}}, {"backup", {"1B", "3B", "home"}},
        {"fielder_trigger_radius", {}}, {"runner_trigger_radius", {}}, {"runner_acceleration", {}},
        {"throw_point", {"horizontal", "down", "up"}},
        {"fielder_run_speed", {}}, {"curve", {"fielder_run", "ball_arc"}},
        {"throw_clip", {"length", "release"}}, {"popup", {"deep_y", "central_x"}},
        {"zone", {"pitcher", "catcher", "infield", "outfield"}},
        {"fence", {}}, {"wall_thickness", {}}, {"wall_section", {}}, {"line_thickness", {}}, {"line_gap", {}},
        {"pole_radius", {}}, {"foul_line_start", {}}, {"foul_territory", {}}, {"backstop", {}},
        {"umpire", {"1B", "2B", "3B", "home"}}, {"camera", {"hitting", "field"}},
    };
    return keys;
}

// Keys that may appear many times, each line adding one more.
bool IsList(std::string_view key) { return key == "fence" || key == "wall_section"; }

// Keeps the parsed lines of one park and hands them out as checked values. Both files must go
// through Read before a value is asked for, since the getters only look up what is stored, and the
// entries they return live inside the reader.
class Reader {
public:
    Reader(int number, std::string_view file) : number_(number), file_(file) {}

    [[noreturn]] void Fail(const Entry* at, const std::string& what) const
    {
        std::ostringstream msg;
        msg << "ballpark " << number_;
        if (!name_.empty()) {
            msg << " (" << name_ << ")";
        }
        if (at != nullptr) {
            msg << ", " << at->file << " line " << at->line;
        } else {
            msg << ", " << file_;
        }
        msg << ": " << what;
        throw BallparkError(msg.str());
    }

    // Reads a file's lines; the park's own lines (read last) replace the
    // common file's entries of the same key and label.
    void Read(const std::vector<std::string>& lines, const std::string& file, bool isPark)
    {
        // Local to one call, so a key given twice in the same file fails while a park may still
        // repeat a key of the common file.
        std::set<std::string> seenHere;
        for (engine::KeywordLine& statement : engine::ReadKeywordLines(lines)) {
            Entry e;
            e.file = file;
            e.line = statement.line;
            e.key = std::move(statement.keyword);
            e.rest = std::move(statement.rest);
            std::istringstream words(e.rest);
            for (std::string w; words >> w;) {
                e.words.push_back(w);
            }
            auto key = Keys().find(e.key);
            if (key == Keys().end()) {
                Fail(&e, "unknown key '" + e.key + "'");
            }
            // The id joins key and label, as in "leadoff 2B", and is the name under which the
            // getters find the entry.
            std::string id = e.key;
            if (!key->second.empty()) {
                if (e.words.empty() || key->second.count(e.words[0]) == 0) {
                    Fail(&e, "'" + e.key + "' needs one of its labels first, not '" +
                                 (e.words.empty() ? std::string() : e.words[0]) + "'");
                }
                id += " " + e.words[0];
                e.words.erase(e.words.begin());
            }
            if (IsList(e.key)) {
                // The insert succeeds only for the park's first line of this key, so the common
                // entries are dropped once and the park's later lines add up. With seven common
                // fence lines and five in the park, five remain; a park with none keeps the seven.
                if (isPark && listsFromPark_.insert(e.key).second) {
                    lists_[e.key].clear();  // the park's own list replaces the common one
                }
                lists_[e.key].push_back(std::move(e));
                continue;
            }
            if (!seenHere.insert(id).second) {
                Fail(&e, "'" + id + "' is given twice");
            }
            // Stored at once so that later failures can name the park. It has to happen before e
            // is moved away below.
            if (e.key == "name") {
                name_ = e.rest;
            }
            entries_[id] = std::move(e);
        }
    }

    // For entries a park cannot do without. The reference stays valid because entries_ is not
    // changed once both files are read.
    const Entry& Require(const std::string& id) const
    {
        auto it = entries_.find(id);
        if (it == entries_.end()) {
            Fail(nullptr, "missing '" + id + "'");
        }
        return it->second;
    }
    // For optional entries: null when neither file has the key.
    const Entry* Find(const std::string& id) const
    {
        auto it = entries_.find(id);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const std::vector<Entry>& List(const std::string& key) const
    {
        // The shared empty list lets a missing key return a reference too, so callers can loop
        // without a test for null.
        static const std::vector<Entry> none;
        auto it = lists_.find(key);
        return it == lists_.end() ? none : it->second;
    }

    std::string Text(const std::string& id) const
    {
        // Takes rest instead of words, so that the spaces within a name survive.
        const Entry& e = Require(id);
        if (e.rest.empty()) {
            Fail(&e, "'" + id + "' needs a text");
        }
        return e.rest;
    }

    float Number(const Entry& e, size_t index) const
    {
        if (index >= e.words.size()) {
            Fail(&e, "'" + e.key + "' needs more numbers");
        }
        const std::string& w = e.words[index];
        float value = 0;
        // The whole word must be used up: "12ft" stops at the f and fails. from_chars ignores the
        // locale, so the decimal mark is a point everywhere, and it accepts "inf" and "nan", which
        // isfinite then refuses.
        const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || ptr != w.data() + w.size() || !std::isfinite(value)) {
            Fail(&e, "'" + w + "' is not a number");
        }
        return value;
    }
    void ExpectCount(const Entry& e, size_t count) const
    {
        // Number notices only values that are lacking; this also catches extra ones, which would
        // otherwise be ignored silently.
        if (e.words.size() != count) {
            Fail(&e, "'" + e.key + "' takes " + std::to_string(count) + " values, not " +
                         std::to_string(e.words.size()));
        }
    }

    float Scalar(const std::string& id, bool positive = true) const
    {
        const Entry& e = Require(id);
        ExpectCount(e, 1);
        const float v = Number(e, 0);
        // Zero and negative values pass only when the caller sets positive to false.
        if (positive && !(v > 0)) {
            Fail(&e, "'" + id + "' must be above 0");
        }
        return v;
    }
    Vec2 Point(const std::string& id) const
    {
        const Entry& e = Require(id);
        ExpectCount(e, 2);
        return {Number(e, 0), Number(e, 1)};
    }
    // `count` points, each two numbers or the word "release" (the pitch's
    // release point, which paths may start from).
    template <size_t N>
    std::array<Vec2, N> Points(const std::string& id, Vec2 release) const
    {
        const Entry& e = Require(id);
        std::array<Vec2, N> out;
        // w counts words and i counts points, as a point takes one word or two. "release 0 -3 0
        // -6" with N of 3 moves w to 1, 3 and 5, which uses all five words; any left over fail
        // below.
        size_t w = 0;
        for (size_t i = 0; i < N; ++i) {
            if (w < e.words.size() && e.words[w] == "release") {
                out[i] = release;
                ++w;
            } else {
                out[i] = {Number(e, w), Number(e, w + 1)};
                w += 2;
            }
        }
        if (w != e.words.size()) {
            Fail(&e, "'" + id + "' takes " + std::to_string(N) + " points (two numbers or 'release' each)");
        }
        return out;
    }
    // "x y half-height": the camera's centre and half its height.
    CameraFraming Framing(const std::string& id) const
    {
        const Entry& e = Require(id);
        ExpectCount(e, 3);
        const CameraFraming f{{Number(e, 0), Number(e, 1)}, Number(e, 2)};
        if (!(f.halfHeight > 0)) {
            Fail(&e, "a camera's half height must be above 0");
        }
        return f;
    }
    // A moment of a clip: from 0 to the clip's length.
    float ClipTime(const std::string& id, float length) const
    {
        // Zero is allowed, so Scalar is told not to insist on a positive value. The clip's length
        // has to be read first, and both ends of the clip count as inside.
        const float t = Scalar(id, false);
        if (!(t >= 0 && t <= length)) {
            Fail(&Require(id), "'" + id + "' must lie within its clip, 0 to " + std::to_string(length) + " seconds");
        }
        return t;
    }

    // "t v t v ...": keys at times from 0 to 1, each after the one before.
    engine::Curve CurveOf(const std::string& id) const
    {
        const Entry& e = Require(id);
        if (e.words.empty() || e.words.size() % 2 != 0) {
            Fail(&e, "'" + id + "' takes pairs of numbers: time value ...");
        }
        std::vector<engine::Curve::Key> keys;
        for (size_t w = 0; w < e.words.size(); w += 2) {
            const float t = Number(e, w);
            // Strictly rising times keep two keys from sharing a moment: "0 0 0.5 1" passes and "0
            // 0 0 1" fails. The first key need not be at 0, nor the last at 1.
            if (!(t >= 0 && t <= 1) || (!keys.empty() && !(t > keys.back().time))) {
                Fail(&e, "the times of '" + id + "' go from 0 to 1, each after the one before");
            }
            keys.push_back({t, Number(e, w + 1)});
        }
        return engine::Curve(std::move(keys));
    }

    // "box cx cy w h [angle degrees]" or "circle cx cy r", moved by `origin`.
    Shape Area(const std::string& id, Vec2 origin = {}) const
    {
        // Word 0 is the kind, words 1 and 2 are the centre, and the sizes follow. The origin is
        // added to the centre, which lets base_trigger be written relative to a base.
        const Entry& e = Require(id);
        if (e.words.empty()) {
            Fail(&e, "'" + id + "' needs 'box' or 'circle'");
        }
        const std::string& kind = e.words[0];
        if (kind == "box") {
            if (e.words.size() != 5 && e.words.size() != 6) {
                Fail(&e, "a box takes: box x y width height [angle]");
            }
            const Vec2 size{Number(e, 3), Number(e, 4)};
            if (!(size.x > 0 && size.y > 0)) {
                Fail(&e, "a box needs a width and height above 0");
            }
            const float angle = e.words.size() == 6 ? Number(e, 5) : 0.0f;
            // The file gives degrees and Shape::Box takes radians: 45 becomes about 0.785.
            return Shape::Box(origin + Vec2{Number(e, 1), Number(e, 2)}, size, angle * std::numbers::pi_v<float> / 180.0f);
        }
        if (kind == "circle") {
            if (e.words.size() != 4) {
                Fail(&e, "a circle takes: circle x y radius");
            }
            const float r = Number(e, 3);
            if (!(r > 0)) {
                Fail(&e, "a circle needs a radius above 0");
            }
            return Shape::Circle(origin + Vec2{Number(e, 1), Number(e, 2)}, r);
        }
        Fail(&e, "'" + kind + "' is not 'box' or 'circle'");
    }

private:
    int number_;
    std::string file_;
    std::string name_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::vector<Entry>, std::less<>> lists_;
    std::set<std::string> listsFromPark_;
};

// Appends the marks to park.fence in file order. The list must be empty at the start, because the
// order test compares each mark with the last one stored.
void ReadFence(const Reader& r, Ballpark& park)
{
    const std::vector<Entry>& lines = r.List("fence");
    if (lines.empty()) {
        r.Fail(nullptr, "missing 'fence'");
    }
    std::set<std::string> labels;
    for (const Entry& e : lines) {
        r.ExpectCount(e, 3);
        FenceMark m;
        m.label = e.words[0];
        m.angleDegrees = r.Number(e, 1);
        m.feet = r.Number(e, 2);
        static const std::set<std::string> known = {"LF", "LCF", "CF", "RCF", "RF", "-"};
        if (known.count(m.label) == 0) {
            r.Fail(&e, "fence label '" + m.label + "' is not LF, LCF, CF, RCF, RF or -");
        }
        // The label "-" marks a point without a name and may repeat; the named ones may not.
        if (m.label != "-" && !labels.insert(m.label).second) {
            r.Fail(&e, "fence mark '" + m.label + "' is given twice");
        }
        if (!(m.angleDegrees >= -45 && m.angleDegrees <= 45) || !(m.feet >= 200 && m.feet <= 600)) {
            r.Fail(&e, "a fence mark needs an angle from -45 to 45 and 200 to 600 feet");
        }
        if (!park.fence.empty() && !(m.angleDegrees > park.fence.back().angleDegrees)) {
            r.Fail(&e, "fence marks go from left (-45) to right (45), each after the one before");
        }
        park.fence.push_back(m);
    }
    // The labels collected are known and distinct, so a count of five means that all five are
    // present.
    if (labels.size() != 5) {
        r.Fail(&lines.back(), "the fence needs all five marks LF, LCF, CF, RCF and RF");
    }
    if (park.fence.front().label != "LF" || park.fence.front().angleDegrees != -45 || park.fence.back().label != "RF" ||
        park.fence.back().angleDegrees != 45) {
        r.Fail(&lines.front(), "the fence starts with LF at -45 and ends with RF at 45 (the poles)");
    }
}

// park.pitchRelease must already be set, because the paths and breaks may use the word "release"
// for it.
void ReadPitching(const Reader& r, Ballpark& park)
{
    for (int t = 0; t < kPitchTypeCount; ++t) {
        park.pitchPaths[t] = r.Points<3>(std::string("pitch_path ") + kPitchTypeLabels[t], park.pitchRelease);
    }
    // Type 0 has no break points, so the types from 1 up are stored one place lower: type 2 goes
    // to breakPoints[1].
    for (int t = 1; t < kPitchTypeCount; ++t) {
        park.breakPoints[t - 1] =
            r.Points<kBreakPointCount>(std::string("pitch_break ") + kPitchTypeLabels[t], park.pitchRelease);
    }
    PitchClip& pitch = park.pitchClip;
    // Each clip's length is read before its moments, because ClipTime checks them against it.
    pitch.lengthSeconds = r.Scalar("pitch_clip length");
    pitch.stealSeconds = r.ClipTime("pitch_clip steal", pitch.lengthSeconds);
    pitch.releaseSeconds = r.ClipTime("pitch_clip release", pitch.lengthSeconds);
    pitch.idleSeconds = r.ClipTime("pitch_clip idle", pitch.lengthSeconds);
    SwingClip& swing = park.swingClip;
    swing.lengthSeconds = r.Scalar("swing_clip length");
    swing.hitboxSeconds = r.ClipTime("swing_clip hitbox", swing.lengthSeconds);
    swing.wentAroundSeconds = r.ClipTime("swing_clip went_around", swing.lengthSeconds);
    swing.missSeconds = r.ClipTime("swing_clip miss", swing.lengthSeconds);
    swing.idleSeconds = r.ClipTime("swing_clip idle", swing.lengthSeconds);
}

// "runner_acceleration t v t v ...": keys from 0 to 1 in increasing order,
// factors from 0 to 2, the last above 0 (a runner at full speed moves).
engine::Curve ReadRunnerAcceleration(const Reader& r)
{
    // Stricter than CurveOf, which puts no limits on the values: "0 0.5 1 1" passes, while a
    // factor of 2.5 or a last factor of 0 fails.
    const Entry& e = r.Require("runner_acceleration");
    if (e.words.empty() || e.words.size() % 2 != 0) {
        r.Fail(&e, "'runner_acceleration' takes pairs: time factor ...");
    }
    std::vector<engine::Curve::Key> keys;
    for (size_t k = 0; k < e.words.size(); k += 2) {
        const engine::Curve::Key key{r.Number(e, k), r.Number(e, k + 1)};
        if (!(key.time >= 0 && key.time <= 1) || !(key.value >= 0 && key.value <= 2) ||
            (!keys.empty() && !(key.time > keys.back().time))) {
            r.Fail(&e, "'runner_acceleration' needs times from 0 to 1, each after the one before, and factors from 0 to 2");
        }
        keys.push_back(key);
    }
    if (!(keys.back().value > 0)) {
        r.Fail(&e, "'runner_acceleration' must end above 0");
    }
    return engine::Curve(std::move(keys));
}

BoundarySettings ReadBoundarySettings(const Reader& r)
{
    // These values travel apart from the Ballpark, as the second input to BuildBoundaries.
    BoundarySettings s;
    s.wallThickness = r.Scalar("wall_thickness");
    s.lineThickness = r.Scalar("line_thickness");
    s.lineGap = r.Scalar("line_gap");
    s.poleRadius = r.Scalar("pole_radius");
    s.foulLineStart = r.Scalar("foul_line_start");
    s.foulTerritoryFeet = r.Scalar("foul_territory");
    s.backstopFeet = r.Scalar("backstop");
    // The key wall_section is optional: without such a line the loop does not run and nothing is
    // added to wallSections.
    for (const Entry& e : r.List("wall_section")) {
        r.ExpectCount(e, 3);
        WallSection w{r.Number(e, 0), r.Number(e, 1), r.Number(e, 2)};
        if (!(w.fromDegrees < w.toDegrees) || !(w.thickness > 0)) {
            r.Fail(&e, "a wall section takes: from-angle to-angle thickness, in that order, thickness above 0");
        }
        s.wallSections.push_back(w);
    }
    return s;
}

}  // namespace

std::string BallparkFileName(int number)
{
    // Pads to two digits: 3 gives park_03.txt and 12 gives park_12.txt.
    return std::string("park_") + (number < 10 ? "0" : "") + std::to_string(number) + ".txt";
}

Ballpark ParseBallpark(int number, std::string_view file, const std::vector<std::string>& parkLines,
                       const std::vector<std::string>& commonLines)
{
    Reader r(number, file);
    // The order of the two reads matters: entries from the second overwrite those from the first,
    // and the flag makes the park's lists replace the common ones.
    r.Read(commonLines, kBallparkCommonFile, false);
    r.Read(parkLines, std::string(file), true);

    Ballpark p;
    p.number = number;
    p.file = std::string(file);
    p.name = r.Text("name");
    p.cycledName = r.Find("cycled_name") != nullptr ? r.Text("cycled_name") : p.name;
    p.note = r.Find("note") != nullptr ? r.Find("note")->rest : "";

    p.homePlate = r.Point("home_plate");
    p.firstBase = r.Point("first_base");
    p.secondBase = r.Point("second_base");
    p.thirdBase = r.Point("third_base");
    p.mound = r.Point("mound");
    // The one base_trigger area is read four times, each time moved to another base. The order
    // puts home plate at index 3 of baseTriggers, while leadoffs holds only the first three bases.
    const Vec2 bases[4] = {p.firstBase, p.secondBase, p.thirdBase, p.homePlate};
    for (int b = 0; b < 4; ++b) {
        p.baseTriggers[b] = r.Area("base_trigger", bases[b]);
    }
    p.leadoffs = {r.Point("leadoff 1B"), r.Point("leadoff 2B"), r.Point("leadoff 3B")};

    p.pitchRelease = r.Point("pitch_release");
    p.catcherSpot = r.Point("catcher_spot");
    p.batterRight = r.Point("batter_right");
    p.batterLeft = r.Point("batter_left");
    p.strikeZone = r.Area("strike_zone");
    p.aimStrike = r.Area("aim strike");
    p.aimInside = r.Area("aim inside");
    p.aimOutside = r.Area("aim outside");
    p.catcherBox = r.Area("catcher_box");
    p.hittingArea = r.Area("hitting_area");
    p.hitboxOffset = r.Point("hitbox_offset");
    p.batGround = r.Area("bat_ground");
    p.ballRadius = r.Scalar("ball_radius");
    p.shadowRadius = r.Scalar("shadow_radius");
    ReadPitching(r, p);

    for (int f = 0; f < kFielderCount; ++f) {
        // The label gives the key and its index gives the place, so fielderStarts follows the
        // order of kFielderLabels.
        p.fielderStarts[f] = r.Point(std::string("fielder ") + kFielderLabels[f]);
    }
    p.relayLeft = r.Point("relay LF");
    p.relayCenter = r.Point("relay CF");
    p.relayRight = r.Point("relay RF");
    p.backupFirst = r.Point("backup 1B");
    p.backupThird = r.Point("backup 3B");
    p.backupHome = r.Point("backup home");
    p.fielderTriggerRadius = r.Scalar("fielder_trigger_radius");
    p.runnerTriggerRadius = r.Scalar("runner_trigger_radius");
    p.runnerAcceleration = ReadRunnerAcceleration(r);
    p.throwHorizontal = r.Point("throw_point horizontal");
    p.throwDown = r.Point("throw_point down");
    p.throwUp = r.Point("throw_point up");
    p.fielderRunSpeed = r.Scalar("fielder_run_speed");
    p.fielderRun = r.CurveOf("curve fielder_run");
    p.ballArc = r.CurveOf("curve ball_arc");
    p.throwClip.lengthSeconds = r.Scalar("throw_clip length");
    p.throwClip.releaseSeconds = r.ClipTime("throw_clip release", p.throwClip.lengthSeconds);
    // This y may be 0 or negative, unlike central_x, which must be above 0.
    p.popupDeepY = r.Scalar("popup deep_y", false);
    p.popupCentralX = r.Scalar("popup central_x");

    p.pitcherZone = r.Area("zone pitcher");
    p.catcherZone = r.Area("zone catcher");
    p.infielderZone = r.Area("zone infield");
    p.outfieldZone = r.Area("zone outfield");

    // The order is relied on elsewhere: index 3 is the umpire at home plate, which the hitting
    // camera's check uses.
    p.umpireSpots = {r.Point("umpire 1B"), r.Point("umpire 2B"), r.Point("umpire 3B"), r.Point("umpire home")};
    p.hittingCamera = r.Framing("camera hitting");
    p.fieldCamera = r.Framing("camera field");

    ReadFence(r, p);
    // Runs after everything else is in p, so that BuildBoundaries receives finished points and
    // fence marks.
    BuildBoundaries(p, ReadBoundarySettings(r));
    return p;
}

const std::vector<Ballpark>& Ballparks()
{
    // A static local is built on the first call only, and other threads that arrive meanwhile wait
    // for it. If building throws, nothing is kept and the next call starts over.
    static const std::vector<Ballpark> parks = [] {
        std::vector<Ballpark> out;
        const std::string dir = "ballparks/";
        // Turns a failure to load the text into a BallparkError that names the park and the file.
        // Errors from ParseBallpark pass through unchanged, as they already carry both.
        auto read = [&dir](const std::string& file, const std::string& what) {
            try {
                return engine::TextResourceLines(dir + file);
            } catch (const std::runtime_error& e) {
                throw BallparkError(what + ", " + file + ": " + e.what());
            }
        };
        const auto common = read(kBallparkCommonFile, "ballparks");
        for (int n = 1; n <= kBallparkCount; ++n) {
            const std::string file = BallparkFileName(n);
            out.push_back(ParseBallpark(n, file, read(file, "ballpark " + std::to_string(n)), common));
        }
        return out;
    }();
    return parks;
}

const Ballpark& GetBallpark(int number)
{
    // Tested before Ballparks is called, so a bad number fails without loading anything. Park 1
    // sits at index 0.
    if (number < 1 || number > kBallparkCount) {
        throw std::out_of_range("no ballpark " + std::to_string(number) + "; they are 1 to 13");
    }
    return Ballparks()[static_cast<size_t>(number - 1)];
}

}  // namespace pennantry
