/*
 * Keeps one table that ties backdrop numbers to place names, and serves both directions of use
 * from it: looking up a single place, and registering every row with the assets. A new picture
 * needs only a new row.
 */
#include "runtime/backdrops.h"

#include <string>

#include "platform/assets.h"

namespace bw {

namespace {

struct Place {
    int number;
    const char* place;
};

// The numbers jump from 24 to 31, so a row's position is not its number and lookups compare the
// number field. Row 24 has to stay in step with kEndOfChapterBackdrop.
constexpr Place kPlaces[] = {
    {0, "Bedroom at home"},
    {1, "On the road"},
    {2, "Snowy highway"},
    {3, "Dorm common room"},
    {4, "Dorm bedroom at night"},
    {5, "Outside the dorms"},
    {6, "Dorm parking garage"},
    {7, "Suite living room"},
    {8, "Dorm bedroom, morning"},
    {9, "Campus grounds"},
    {10, "Lecture hall"},
    {11, "Science lab"},
    {12, "Dorm hallway"},
    {13, "Stadium bleachers"},
    {14, "University library"},
    {15, "Frat house party"},
    {16, "The city from the road"},
    {17, "Movie theatre"},
    {18, "Downtown street at night"},
    {19, "The Bubble Club"},
    {20, "The Cafe"},
    {21, "City park"},
    {22, "Shopping mall"},
    {23, "Hospital"},
    {24, "End of chapter"},
    {31, "Outdoors at night"},
};

}  // namespace

std::string_view backdrop_place(int number) {
    for (const Place& p : kPlaces)
        if (p.number == number) return p.place;
    return {};
}

void define_backdrops(Assets& assets) {
    for (const Place& p : kPlaces) assets.define_backdrop(p.number, p.place);
}

}  // namespace bw
