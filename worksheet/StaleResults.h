#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"

#include <functional>
#include <optional>

namespace worksheet {

// Whether the results on screen still follow the options they depend on
// (dayout, kof05, the enterprise type). Switching one recalculates nothing
// by itself, so the results are stale from then until every row is
// calculated again. Switching back makes them fresh again only when no row
// was calculated in between.
class StaleResults {
public:
    // show(bool) is told whenever the answer turns.
    StaleResults(const model::Worksheet& sheet, std::function<void(bool)> show)
        : sheet_(sheet), show_(std::move(show)) {}

    bool stale() const { return stale_; }

    void optionSwitched(const model::Options& now);
    // Some rows were calculated under the options in force.
    void rowsCalculated(const model::Options& now);
    // Every row was calculated under the options in force.
    void allRowsCalculated(const model::Options& now);
    // As an undo puts the worksheet back: results put back as fresh are
    // stale all the same when the options have moved since, and no result
    // left is never stale. Only a full pass makes results put back as stale
    // fresh again.
    void putBack(bool stale, const model::Options& now);

private:
    // The options the results follow.
    struct Under {
        bool dayout;
        bool kof05;
        model::EnterpriseType enterpriseType;

        friend bool operator==(const Under&, const Under&) = default;
    };
    static Under under(const model::Options& o) { return {o.dayout, o.kof05, o.enterpriseType}; }
    bool anyResult() const;
    void set(bool stale);

    const model::Worksheet& sheet_;
    std::function<void(bool)> show_;
    bool stale_ = false;
    std::optional<Under> freshUnder_;
    bool calculatedSince_ = false;
};

} // namespace worksheet
