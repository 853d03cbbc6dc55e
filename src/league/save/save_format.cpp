#include "league/save/save_format.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

namespace pennantry::save {

namespace {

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

std::vector<std::string_view> Split(std::string_view text, std::string_view sep)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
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

int ParseInt(std::string_view text, const SavePlace& place)
{
    // from_chars takes no "+" and no spaces, which is what the file allows.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        const bool tooBig = ec == std::errc::result_out_of_range;
        throw SaveFormatError(place, "'" + std::string(text.substr(0, 40)) + "' is not " +
                                         (tooBig ? "a number in range" : "a whole number"));
    }
    return value;
}

FieldReader::FieldReader(std::string_view record, SavePlace place, size_t expected)
    : fields_(Split(record, kFieldSep)), place_(std::move(place))
{
    if (fields_.size() != expected) {
        throw SaveFormatError(place_, "has " + std::to_string(fields_.size()) + " fields, needs " +
                                          std::to_string(expected));
    }
}

std::string_view FieldReader::Raw(const char* field)
{
    // The constructor checked the count; a reader asking for more is a bug here.
    if (next_ >= fields_.size()) {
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
    return ParseInt(text, PlaceOf(field));
}

int FieldReader::IntIn(const char* field, int lo, int hi)
{
    const int value = Int(field);
    if (value < lo || value > hi) {
        throw SaveFormatError(PlaceOf(field), std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
                                                  std::to_string(hi));
    }
    return value;
}

SavePlace FieldReader::PlaceOf(const char* field) const
{
    SavePlace place = place_;
    place.field = field;
    return place;
}

}  // namespace pennantry::save
