/*
 * Plain records that start with their flags off, their numbers at zero and their lists empty.
 * AdConfig holds one postbid record for interstitials and one for rewarded ads, each with up to
 * three ad units, plus loose parameters that GetList searches. SegmentConfig is a separate tree of
 * groups and their categories.
 */
#pragma once

#include "sdk/records/key_value.h"

// The sections of the open reply that are meant for the ads layer.

namespace sudsway::sdk {

struct AdConfig {
    // A unit that nobody has filled is disabled and has multipliers of 0, not a neutral 1, so its
    // numbers mean nothing by themselves.
    struct PostbidAdunitConfig {
        bool enabled = false;
        double multiplier = 0;
        int max_retry = 0;
        int max_consecutive_fail_cycles = 0;
        int order = 0;
        double min_multiplier = 0;
        double max_multiplier = 0;
        double step_up = 0;
        double step_down = 0;

        void Fields(FieldVisitor& v);
    };

    struct PostbidAdunitsConfig {
        bool enabled = false;
        bool disable_unit_after_consecutive_fail_cycles = false;
        bool persist_dynamic_multiplier = false;
        bool fail_apply_next_cycle = false;
        bool mid_mult_retries = false;
        // Optional, so that an absent unit can be told from one that is present but disabled.
        std::optional<PostbidAdunitConfig> adunit_a;
        std::optional<PostbidAdunitConfig> adunit_b;
        std::optional<PostbidAdunitConfig> adunit_c;

        void Fields(FieldVisitor& v);
    };

    bool ad_callback_logs = false;
    bool bidfloor_enabled = false;
    bool bidfloor_int_enabled = false;
    bool bidfloor_rw_enabled = false;
    bool bidfloor_test_flow_enabled = false;
    std::optional<PostbidAdunitsConfig> postbid_interstitial;
    std::optional<PostbidAdunitsConfig> postbid_rewarded;
    // A list and not a map: duplicate keys survive, and their order matters to GetList.
    std::vector<KeyValue> parameters;

    /// The first parameter of that key, split at its commas.
    std::vector<std::string> GetList(std::string_view key, std::vector<std::string> def) const;
    void Fields(FieldVisitor& v);
};

struct SegmentCategory {
    std::string name;
    int categoryId = 0;
    /// For ExpressionParser.
    std::string condition;

    void Fields(FieldVisitor& v);
};

struct SegmentGroup {
    std::string name;
    int segmentId = 0;
    std::vector<SegmentCategory> categories;

    void Fields(FieldVisitor& v);
};

// Wraps the list because it travels as an object with a "segments" member, not as a bare array.
struct SegmentConfig {
    std::vector<SegmentGroup> segments;

    void Fields(FieldVisitor& v) { v("segments", segments); }
};

}  // namespace sudsway::sdk
