/*
 * Turns values into the text of a save record and back. FieldWriter appends fields joined by
 * commas; on the way back Pieces cuts the text, FieldReader checks the field count before handing
 * out a field, and the parsing functions accept only whole numbers that fit. Bad save text ends in
 * a SaveFormatError whose place is assembled from the PlaceRef chain at that moment, while misuse
 * by the calling code throws std::logic_error.
 */
#include "league/save/save_format.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace pennantry::save {

namespace {

// In the order of SectionIndex, whose values index it; a new section needs its name at the same
// position and a larger kSectionCount.
constexpr std::array<std::string_view, kSectionCount> kSectionNames = {
    "settings", "manager", "currency", "franchise", "teams", "draft picks", "schedule",
    "morale", "fan base", "owner", "achievements", "free agents", "bracket",
};

bool Droppable(unsigned char c) { return c == ',' || c == '|' || c < 0x20 || c == 0x7f; }

}  // namespace

std::string_view SectionName(int index)
{
    return index >= 0 && index < kSectionCount ? kSectionNames[static_cast<size_t>(index)] : std::string_view{};
}

SavePlace SectionPlace(int index)
{
    SavePlace place;
    place.sectionIndex = index;
    place.section = std::string(SectionName(index));
    return place;
}

// The pieces are views into text, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view sep)
{
    std::vector<std::string_view> pieces;
    Pieces each(text, sep);
    std::string_view piece;
    while (each.Next(piece)) {
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<std::string_view> SplitItems(std::string_view text, std::string_view sep)
{
    if (text.empty()) {
        return {};
    }
    return Split(text, sep);
}

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

void AppendCleanText(std::string& out, std::string_view text)
{
    for (const char c : text) {
        if (!Droppable(static_cast<unsigned char>(c))) {
            out += c;
        }
    }
}

FieldWriter& FieldWriter::Int(long long value)
{
    list_.Next();
    out_ += std::to_string(value);
    return *this;
}

FieldWriter& FieldWriter::Bool(bool value)
{
    list_.Next();
    out_ += BoolText(value);
    return *this;
}

FieldWriter& FieldWriter::Text(std::string_view text)
{
    // Next runs even when cleaning leaves nothing, so an empty text still takes up its field and
    // the count the reader checks stays right.
    list_.Next();
    AppendCleanText(out_, text);
    return *this;
}

FieldWriter& FieldWriter::Name(std::string_view enumName)
{
    list_.Next();
    out_ += enumName;
    return *this;
}

// Walks outwards to the SavePlace the chain starts from, then adds one kind and number per level
// on the way back: record "team 7 (KSR)" with kind "player" and number 3 becomes "team 7 (KSR),
// player 3".
SavePlace PlaceRef::Place(const char* field) const
{
    SavePlace place = base_ != nullptr ? *base_ : outer_ != nullptr ? outer_->Place() : SavePlace{};
    if (kind_ != nullptr) {
        const std::string inner = std::string(kind_) + " " + std::to_string(number_);
        place.record = place.record.empty() ? inner : place.record + ", " + inner;
    }
    if (field != nullptr) {
        place.field = field;
    }
    return place;
}

// done_ tells an empty last piece from the end: "a," cut at "," gives "a", then "", then false.
// The separator must not be empty, or rest_ would never get shorter.
bool Pieces::Next(std::string_view& piece)
{
    if (done_) {
        return false;
    }
    const size_t at = rest_.find(sep_);
    if (at == std::string_view::npos) {
        piece = rest_;
        done_ = true;
        return true;
    }
    piece = rest_.substr(0, at);
    rest_.remove_prefix(at + sep_.size());
    return true;
}

namespace {

// from_chars takes no "+" and no spaces, which is what the file allows.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value, std::errc& ec)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    ec = result.ec;
    // from_chars stops without an error at the first character it cannot use, so "12x" parses as
    // 12; comparing ptr with end is what refuses it.
    return !text.empty() && ec == std::errc{} && result.ptr == end;
}

[[noreturn]] void NotANumber(std::string_view text, std::errc ec, const SavePlace& place)
{
    const bool tooBig = ec == std::errc::result_out_of_range;
    throw SaveFormatError(place, "'" + std::string(text.substr(0, 40)) + "' is not " +
                                     (tooBig ? "a number in range" : "a whole number"));
}

}  // namespace

int ParseInt(std::string_view text, const SavePlace& place)
{
    int value = 0;
    std::errc ec{};
    if (!ParseWhole(text, value, ec)) {
        NotANumber(text, ec, place);
    }
    return value;
}

int ParseIntIn(std::string_view text, long long lo, long long hi, const PlaceRef& place, const char* field)
{
    // Parsed wider than int so that 3000000000 is reported as outside lo to hi. Both bounds must
    // fit in int, or the cast at the end would change the value.
    long long value = 0;
    std::errc ec{};
    if (!ParseWhole(text, value, ec)) {
        NotANumber(text, ec, place.Place(field));
    }
    if (value < lo || value > hi) {
        throw SaveFormatError(place.Place(field), std::to_string(value) + " is outside " + std::to_string(lo) +
                                                      " to " + std::to_string(hi));
    }
    return static_cast<int>(value);
}

FieldReader::FieldReader(std::string_view record, const PlaceRef& place, size_t expected) : place_(place)
{
    SplitFields(record, expected);
}

// place_ keeps a pointer to owned_, so owned_ has to be initialised first, which its earlier
// declaration ensures. A copied reader would point into the original, hence the deleted copy
// operations.
FieldReader::FieldReader(std::string_view record, SavePlace place, size_t expected)
    : owned_(std::move(place)), place_(owned_)
{
    SplitFields(record, expected);
}

void FieldReader::SplitFields(std::string_view record, size_t expected)
{
    if (expected > fields_.size()) {
        throw std::logic_error("a save record of " + std::to_string(expected) + " fields needs a larger reader");
    }
    Pieces pieces(record, kFieldSep);
    std::string_view field;
    while (pieces.Next(field)) {
        // Extra fields are counted but not stored, so the message gives the true number and the
        // array is not overrun.
        if (count_ < fields_.size()) {
            fields_[count_] = field;
        }
        ++count_;
    }
    if (count_ != expected) {
        throw SaveFormatError(place_.Place(), "has " + std::to_string(count_) + " fields, needs " +
                                                  std::to_string(expected));
    }
}

std::string_view FieldReader::Raw(const char* field)
{
    // The constructor checked the count; a reader asking for more is a bug here.
    if (next_ >= count_) {
        throw std::logic_error(std::string("save reader asked for an extra field ") + field);
    }
    return fields_[next_++];
}

std::string FieldReader::Text(const char* field)
{
    std::string text;
    AppendCleanText(text, Raw(field));
    return text;
}

int FieldReader::Int(const char* field)
{
    const std::string_view text = Raw(field);
    int value = 0;
    std::errc ec{};
    if (!ParseWhole(text, value, ec)) {
        NotANumber(text, ec, PlaceOf(field));
    }
    return value;
}

int FieldReader::IntIn(const char* field, long long lo, long long hi)
{
    return ParseIntIn(Raw(field), lo, hi, place_, field);
}

bool FieldReader::Bool(const char* field)
{
    const std::string_view text = Raw(field);
    if (text == "True") {
        return true;
    }
    if (text != "False") {
        throw SaveFormatError(PlaceOf(field), "'" + std::string(text.substr(0, 40)) + "' is not True or False");
    }
    return false;
}

}  // namespace pennantry::save
