/*
 * Turns a ballpark's data into one top-down sprite and draws the visible part of it.
 * BallparkSprite builds the picture under a cache id; Pixels converts field units to sprite pixels
 * for the Paint functions, which run from the ground up: stands, grass, dirt, chalk, walls.
 * BallparkView::Draw cuts the on-screen piece out of that picture, then adds enlarged bases and
 * the marker distances as separate commands. The sprite and its placement must use the same
 * bounds, or the picture would sit off the field.
 */
#include "field/park/ballpark_drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/scoreboard_sprites.h"
#include "art/shape.h"
#include "art/sprite_builder.h"
#include "art/sprite_cache.h"
#include "engine/gfx/world_view.h"

namespace pennantry {

using engine::Vec2;

namespace {

// This colour fills both the sprite's background and the screen behind it in Draw, so the two
// match at the picture's edge.
constexpr engine::Rgba kStands = art::Rgb(44, 52, 68);
constexpr engine::Rgba kStandsRail = art::Rgb(70, 82, 104);
constexpr engine::Rgba kStandsRow = art::Rgb(54, 63, 82);
constexpr engine::Rgba kStandsAisle = art::Rgb(36, 42, 56);
constexpr engine::Rgba kGrass = art::Rgb(74, 142, 76);
constexpr engine::Rgba kGrassStripe = art::Rgb(84, 154, 84);
constexpr engine::Rgba kDirt = art::Rgb(196, 150, 104);
constexpr engine::Rgba kTrack = art::Rgb(176, 132, 92);
constexpr engine::Rgba kChalk = art::Rgb(246, 246, 240);
constexpr engine::Rgba kWall = art::Rgb(30, 74, 62);
constexpr engine::Rgba kLine = art::Rgb(236, 200, 60);
constexpr engine::Color kMarkText{0.96f, 0.96f, 0.92f, 1};

constexpr float Feet(float f) { return f / kFeetPerUnit; }

// Field units to the sprite's pixels (y down).
class Pixels {
public:
    // At 20 pixels per unit, with bounds that start at x -10 and reach up to y 15, the field point
    // (0, 0) lands on pixel (200, 300). The bounds are copied, so a temporary may be passed.
    Pixels(const engine::Aabb& bounds, float ppu) : bounds_(bounds), ppu_(ppu) {}
    engine::Point2 operator()(Vec2 w) const { return {(w.x - bounds_.min.x) * ppu_, (bounds_.max.y - w.y) * ppu_}; }
    float Length(float units) const { return units * ppu_; }
    art::Shape Polygon(const std::vector<Vec2>& points) const
    {
        std::vector<engine::Point2> px;
        for (Vec2 p : points) {
            px.push_back((*this)(p));
        }
        return art::LargePolygon(std::move(px));
    }
    art::Shape Circle(Vec2 c, float r) const
    {
        const auto p = (*this)(c);
        return art::Circle(p.x, p.y, Length(r));
    }
    // The half width is in pixels already, unlike Circle's radius, which is in field units.
    // Callers can thus set a smallest width in pixels for thin lines.
    art::Shape Line(Vec2 a, Vec2 b, float halfWidthPixels) const
    {
        return art::Capsule((*this)(a), (*this)(b), halfWidthPixels);
    }
    art::Shape Box(const engine::Shape& s) const
    {
        const auto c = s.Corners();
        return Polygon({c.begin(), c.end()});
    }

private:
    engine::Aabb bounds_;
    float ppu_;
};

// The point of the line a-b nearest to p.
Vec2 ProjectOnLine(Vec2 a, Vec2 b, Vec2 p)
{
    // Only the direction of a-b matters, so the result may lie beyond either end. For a = (0, 0),
    // b = (10, 0) and p = (3, 4) it is (3, 0). The points a and b must differ to have a direction.
    const Vec2 d = (b - a).Normalized();
    return a + d * (p - a).Dot(d);
}

// The grass: fair territory to the fence and foul ground to the stands.
std::vector<Vec2> PlayingSurface(const Ballpark& park)
{
    // The outline goes round the field in one sense: stands[1], stands[2], across to the right
    // pole, along the fence from right to left, and back from the left pole. This needs a fence
    // line ordered from left to right and at least four points in standsLine.
    const auto& stands = park.standsLine;
    const Vec2 leftPole = park.fenceLine.front();
    const Vec2 rightPole = park.fenceLine.back();
    std::vector<Vec2> out = {stands[1], stands[2], ProjectOnLine(stands[2], stands[3], rightPole)};
    out.insert(out.end(), park.fenceLine.rbegin(), park.fenceLine.rend());
    out.push_back(ProjectOnLine(stands[1], stands[0], leftPole));
    return out;
}

// The fence line pulled toward home plate by `units`.
std::vector<Vec2> InsideFence(const Ballpark& park, float units)
{
    std::vector<Vec2> out;
    for (Vec2 p : park.fenceLine) {
        const Vec2 d = p - park.homePlate;
        // Each point slides along its own ray to home plate, so a point 30 units out ends at 28
        // when units is 2. Where the fence slants to that ray, the gap measured square to the
        // fence is smaller.
        out.push_back(park.homePlate + d.Normalized() * (d.Length() - units));
    }
    return out;
}

// The stands round the field: rows of seats in rings about home plate,
// split by aisles running out from it (the field is painted over them).
void PaintStands(art::SpriteBuilder& b, const Pixels& px, const Ballpark& park, const engine::Aabb& bounds)
{
    const Vec2 home = park.homePlate;
    float reach = 0;
    for (Vec2 corner : {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}}) {
        reach = std::max(reach, (corner - home).Length());
    }
    const float row = Feet(14);
    // The step is twice the row, which leaves a band of the background colour between rings: their
    // circles have radii of 54, 82, 110 feet and so on.
    for (float r = Feet(40); r < reach; r += 2 * row) {
        b.Under(art::Ring(px.Circle(home, r + row), px.Length(row)), kStandsRow);
    }
    const float aisle = std::max(1.0f, px.Length(Feet(2)));
    // Starting at -165 gives 24 aisles and avoids painting the one at 180 twice.
    for (int degrees = -165; degrees <= 180; degrees += 15) {
        b.Under(px.Line(home, home + FieldDirection(static_cast<float>(degrees)) * reach, aisle), kStandsAisle);
    }
}

void PaintGrass(art::SpriteBuilder& b, const Pixels& px, const Ballpark& park, const engine::Aabb& bounds,
                const art::Shape& surface)
{
    b.Under(surface, kGrass);
    // Mowing stripes: bands across the field, 20 feet wide.
    const float stripe = Feet(20);
    for (float y = park.homePlate.y; y < bounds.max.y; y += 2 * stripe) {
        const std::vector<Vec2> band = {{bounds.min.x, y}, {bounds.max.x, y}, {bounds.max.x, y + stripe},
                                        {bounds.min.x, y + stripe}};
        b.Under(art::Intersect(surface, px.Polygon(band)), kGrassStripe);
    }
    // The warning track: 15 feet along the inside of the fence.
    const std::vector<Vec2> mid = InsideFence(park, Feet(7.5f));
    for (size_t i = 0; i + 1 < mid.size(); ++i) {
        b.Under(art::Intersect(px.Line(mid[i], mid[i + 1], px.Length(Feet(7.5f))), surface), kTrack);
    }
}

void PaintInfield(art::SpriteBuilder& b, const Pixels& px, const Ballpark& park, const art::Shape& surface)
{
    const Vec2 home = park.homePlate;
    // The dirt: an arc 95 feet round the rubber, out from home plate a little
    // wider than the lines, and a circle round the plate.
    const std::vector<Vec2> wedge = {home, home + FieldDirection(-47) * 20, home + FieldDirection(47) * 20};
    // The wedge is a triangle whose straight far side lies 20·cos 47°, about 13.6 units, from home
    // plate. The dirt's edge stays round only while the circle ends before that side.
    const art::Shape arc = art::Intersect(px.Circle(park.mound, Feet(95)), px.Polygon(wedge));
    b.Under(art::Intersect(art::Union(arc, px.Circle(home, Feet(13))), surface), kDirt);
    // The infield grass inside the base paths.
    const Vec2 center = (home + park.secondBase) * 0.5f;
    // Shrinks a point toward the middle of the diamond, leaving 86% of its distance. The grass
    // corner near home starts 14 feet out: with bases 90 feet apart the middle is 63.6 feet from
    // the plate, so that corner ends about 21 feet out, clear of the 13-foot dirt circle.
    auto inset = [&](Vec2 p) { return center + (p - center) * 0.86f; };
    b.Under(px.Polygon({inset(home + FieldDirection(0) * Feet(14)), inset(park.firstBase), inset(park.secondBase),
                        inset(park.thirdBase)}),
            kGrass);
    // The dirt round the mound and the bases goes on after the grass, which would otherwise cover
    // it.
    b.Under(px.Circle(park.mound, Feet(9)), kDirt);
    for (Vec2 base : {park.firstBase, park.secondBase, park.thirdBase}) {
        b.Under(px.Circle(base, Feet(9)), kDirt);
    }
    b.Under(px.Circle(home, Feet(13)), kDirt);
}

void PaintChalk(art::SpriteBuilder& b, const Pixels& px, const Ballpark& park)
{
    // The floor of 0.8 pixels of half width keeps the chalk visible in a small picture.
    const float chalk = std::max(0.8f, px.Length(Feet(0.6f)));
    const Vec2 home = park.homePlate;
    b.Over(px.Line(home, park.fenceLine.front(), chalk), kChalk);
    b.Over(px.Line(home, park.fenceLine.back(), chalk), kChalk);
    // Batter's boxes: outlines where the two batters stand.
    for (Vec2 spot : {park.batterRight, park.batterLeft}) {
        const Vec2 half{Feet(2), Feet(3)};
        const Vec2 c[4] = {spot - half, spot + Vec2{half.x, -half.y}, spot + half, spot + Vec2{-half.x, half.y}};
        for (int i = 0; i < 4; ++i) {
            b.Over(px.Line(c[i], c[(i + 1) % 4], chalk * 0.7f), kChalk);
        }
    }
    // The bases, home plate and the rubber.
    for (Vec2 base : {park.firstBase, park.secondBase, park.thirdBase}) {
        // Box takes full sides, so this is a 2.5-foot square, turned by 45 degrees (0.785398
        // radians) to stand on its corner.
        b.Over(px.Box(engine::Shape::Box(base, {Feet(2.5f), Feet(2.5f)}, 0.785398f)), kChalk);
    }
    const float w = Feet(1.4f);
    b.Over(px.Polygon({home + Vec2{-w / 2, 0}, home + Vec2{w / 2, 0}, home + Vec2{w / 2, w / 2}, home + Vec2{0, w},
                       home + Vec2{-w / 2, w / 2}}),
           kChalk);
    b.Over(px.Box(engine::Shape::Box(park.mound, {Feet(2), Feet(0.5f)})), kChalk);
}

void PaintWalls(art::SpriteBuilder& b, const Pixels& px, const Ballpark& park)
{
    for (const engine::Shape& wall : park.walls) {
        b.Over(px.Box(wall), kWall);
    }
    // The yellow line along the top of the wall, and the poles.
    for (size_t i = 0; i + 1 < park.fenceLine.size(); ++i) {
        b.Over(px.Line(park.fenceLine[i], park.fenceLine[i + 1], std::max(1.0f, px.Length(Feet(1)))), kLine);
    }
    for (const engine::Shape& pole : park.poles) {
        b.Over(px.Circle(pole.Center(), pole.Radius() * 0.6f), kLine);
    }
    for (size_t i = 0; i + 1 < park.standsLine.size(); ++i) {
        b.Over(px.Line(park.standsLine[i], park.standsLine[i + 1], std::max(1.0f, px.Length(Feet(1.5f)))), kStandsRail);
    }
}

}  // namespace

engine::Aabb BallparkBounds(const Ballpark& park)
{
    // Growing from home plate, not from a box at (0, 0), keeps the origin out unless the park
    // reaches it.
    engine::Aabb b{park.homePlate, park.homePlate};
    auto grow = [&b](const engine::Aabb& o) {
        b.min = {std::min(b.min.x, o.min.x), std::min(b.min.y, o.min.y)};
        b.max = {std::max(b.max.x, o.max.x), std::max(b.max.y, o.max.y)};
    };
    for (const auto* list : {&park.walls, &park.outfieldLine, &park.outOfBounds}) {
        for (const engine::Shape& s : *list) {
            grow(s.Bounds());
        }
    }
    const float margin = 0.5f;
    return {b.min - Vec2{margin, margin}, b.max + Vec2{margin, margin}};
}

engine::Aabb CameraViewBounds(const Ballpark& park)
{
    engine::Aabb b = BallparkBounds(park);
    // With room for the field camera's shake.
    const float shake = 0.3f;
    for (const CameraFraming& f : {park.hittingCamera, park.fieldCamera}) {
        // The cameras are taken as 16:9: a half height of 5 reaches 8.89 + 0.3 units sideways and
        // 5 + 0.3 up and down from the centre.
        const Vec2 half{f.halfHeight * 16.0f / 9.0f + shake, f.halfHeight + shake};
        b.min = {std::min(b.min.x, f.center.x - half.x), std::min(b.min.y, f.center.y - half.y)};
        b.max = {std::max(b.max.x, f.center.x + half.x), std::max(b.max.y, f.center.y + half.y)};
    }
    return b;
}

engine::SpriteRef BallparkSprite(const Ballpark& park, float pixelsPerUnit)
{
    return BallparkSprite(park, pixelsPerUnit, BallparkBounds(park));
}

engine::SpriteRef BallparkSprite(const Ballpark& park, float pixelsPerUnit, const engine::Aabb& bounds)
{
    const Vec2 size = bounds.Size() * pixelsPerUnit;
    // Rounding up keeps a partly covered last pixel: a width of 100.2 becomes 101.
    const int w = static_cast<int>(std::ceil(size.x));
    const int h = static_cast<int>(std::ceil(size.y));
    const std::string id = "ballpark/" + std::to_string(park.number) + "@" + std::to_string(std::lround(pixelsPerUnit)) +
                           "/" + std::to_string(w) + "x" + std::to_string(h);
    return art::Cached(id, [&] {
        art::SpriteBuilder b(id, w, h);
        b.SetPixelsPerUnit(pixelsPerUnit);
        const Pixels px(bounds, pixelsPerUnit);
        b.Under(art::RoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 0), kStands);
        PaintStands(b, px, park, bounds);
        const art::Shape surface = px.Polygon(PlayingSurface(park));
        PaintGrass(b, px, park, bounds, surface);
        PaintInfield(b, px, park, surface);
        PaintChalk(b, px, park);
        PaintWalls(b, px, park);
        return b.Build();
    });
}

void BallparkView::Draw(engine::DrawList& list) const
{
    const engine::WorldView& view = engine::CurrentWorldView();
    // The stands fill whatever the picture leaves of the screen.
    list.FillRect({0, 0, 1280, 720}, engine::Color::From({kStands.r, kStands.g, kStands.b, 255}));
    const engine::Aabb bounds = CameraViewBounds(park_);
    // The field's y runs up and the canvas's y runs down, so the top left corner takes the largest
    // y.
    const engine::Point2 topLeft = view.ToCanvas({bounds.min.x, bounds.max.y});
    const engine::Point2 bottomRight = view.ToCanvas({bounds.max.x, bounds.min.y});
    // Only the part on the screen: a renderer would otherwise scale the
    // whole picture, many times the screen's size behind the plate.
    const engine::Rect whole{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    const engine::Rect seen = whole.Intersect({0, 0, 1280, 720});
    if (seen.w > 0 && seen.h > 0) {
        auto& picture = list.Add(engine::DrawCommand::Kind::Sprite);
        picture.sprite = BallparkSprite(park_, pixelsPerUnit_, bounds);
        picture.dest = seen;
        // The source is given as fractions of the picture. If the whole picture spans x from -640
        // to 1920 and the screen shows 0 to 1280, the source starts at 0.25 and is 0.5 wide.
        picture.source = {(seen.x - whole.x) / whole.w, (seen.y - whole.y) / whole.h, seen.w / whole.w,
                          seen.h / whole.h};
    }
    // Where the figures are drawn larger than life, the bases grow with
    // them, so that the runners' bags stay in sight.
    if (view.spriteScale > 1) {
        // The side is the diagonal of the 2.5-foot square, about 3.54 feet, since that is the
        // width a base turned by 45 degrees takes up.
        const float side = Feet(2.5f) * std::sqrt(2.0f) * view.pixelsPerUnit * view.spriteScale;
        for (Vec2 base : {park_.firstBase, park_.secondBase, park_.thirdBase}) {
            const engine::Point2 c = view.ToCanvas({base.x, base.y});
            auto& bag = list.Add(engine::DrawCommand::Kind::Sprite);
            bag.sprite = art::BaseSprite();
            bag.dest = {c.x - side / 2, c.y - side / 2, side, side};
            bag.color = engine::Color::From({kChalk.r, kChalk.g, kChalk.b, 255});
        }
    }
    // Each marker's distance, written on the wall behind it.
    for (const FenceMark* mark : park_.Markers()) {
        // Nine feet further out along the ray from home plate puts the number behind the fence
        // line, and the 60 by 20 box is centred on that point.
        const Vec2 out = (mark->point - park_.homePlate).Normalized();
        const Vec2 at = mark->point + out * Feet(9);
        const engine::Point2 c = view.ToCanvas({at.x, at.y});
        auto& text = list.Add(engine::DrawCommand::Kind::Text);
        text.dest = {c.x - 30, c.y - 10, 60, 20};
        text.text = std::to_string(std::lround(mark->feet));
        text.fontSize = 15;
        text.bold = true;
        text.wrap = false;
        text.color = kMarkText;
        text.align = engine::TextAlign::Center;
        text.valign = engine::TextVAlign::Middle;
    }
}

}  // namespace pennantry
