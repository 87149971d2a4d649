#pragma once
// The remote keys that the bootstrapper turns into game parameters. "ISTest" and "AssisSeePP" are read
// leniently (a value of another form keeps the defaults); "BonusRS", "BonusVipDay", "Balance" and
// "DailyRewards" strictly: a malformed value is reported as an error and its key keeps its previous values,
// whole, while the other keys apply.

#include <stdexcept>
#include <string>

namespace Kelvane {

class RemoteParameterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses the keys in order into the parameter hub, the booster table and the remote economy; a malformed
/// strict key is reported, not thrown.
void ApplyRemoteParameterValues();

}  // namespace Kelvane
