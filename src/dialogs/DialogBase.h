#pragma once

#include <deque>
#include <map>
#include <string>
#include <variant>

namespace Quenvar::Music {

/// One value handed to a dialog opened by type: a number ("fromwhere"), a name ("panelName") or a queue
/// of levels ("levelUpQueue").
using DialogValue = std::variant<std::monostate, int, std::string, std::deque<int>>;
/// The values a dialog opened by type reads, by key.
using DialogParam = std::map<std::string, DialogValue, std::less<>>;

/// The base of every dialog that the dialog manager holds. A dialog builds its view the first time it
/// shows and afterwards only shows and hides it; what a dialog is asked before its view exists must
/// never need the view.
class DialogBase {
public:
    /// What the back key does to this dialog when it is the top one.
    enum class BackRule {
        /// Drops it and hides it.
        Hide,
        /// Drops it and runs the manager's cancel action for work in progress; the action decides
        /// whether the dialog goes.
        CancelProcess,
        /// Drops it and runs the manager's cancel action for a second chance at a run.
        CancelRetry,
        /// Leaves it as it is, as while a wheel turns.
        Ignore,
    };

    DialogBase() = default;
    DialogBase(const DialogBase&) = delete;
    virtual ~DialogBase();

    /// The generic opening, for dialogs opened by type with a map of values. Does nothing by default.
    virtual void ShowDialog(const DialogParam& param);
    virtual void HideDialog();
    virtual bool IsShowing() const;

    virtual BackRule OnBack() const { return BackRule::Hide; }
    /// Runs just before the back key closes this dialog, for a dialog that must tell the screen behind.
    virtual void BeforeBackKey() {}
};

}  // namespace Quenvar::Music
