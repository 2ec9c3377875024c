#pragma once
// The choice-effect table: what a press on each answer button does to
// `store`, for every choice frame of every chapter. One row per answer.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/store.h"

namespace bw {

struct FieldChange {
    NumberField field;
    double delta;
};

struct EffectRow {
    int chapter;  // the value of store.current_chapter (300: the bonus chapter)
    int frame;    // the choice frame, store.current_frame at the press
    char answer;  // 'a', 'b' or 'c'
    std::string caption;
    std::vector<FieldChange> changes;   // applied in order
    std::optional<int> code;            // written into store.temp_choice first
    std::optional<std::string> notice;  // then shown as a notification
    bool follower_gain = false;         // then gain_random_followers
    bool from_timer = false;            // the choice frame stands in the timer handler
    // Set on rows that apply only while store.temp_choice holds this code
    // (one answer chooses its effects by the current code).
    std::optional<int> when_code = std::nullopt;
};

// Every row, chapter by chapter, in the order of the tables they come from.
std::span<const EffectRow> choice_effect_rows();

// Whether a button has a block for a chapter (any row of that chapter and answer).
bool button_has_chapter(char answer, int chapter);
// The row a press applies: chapter, frame and answer, and for rows with a
// when_code the first whose code matches temp_choice. nullptr when none.
const EffectRow* find_effect(int chapter, int frame, char answer, double temp_choice);
// The captions of one choice frame in button order (a, b, c).
std::vector<std::string> choice_captions(int chapter, int frame);

}  // namespace bw
