#pragma once
// What the page-layout program's plug-in sees of its host: the objects its
// plug-in interface hands out (the active context, the action and menu
// managers, the selection and its text, the context view, the alert), as
// small abstract classes the host side implements. Only the operations the
// plug-in calls are declared; each answers null or false when the host has
// nothing to give. The host owns every object; none is kept by the plug-in
// past the call that received it.

#include <cstdint>
#include <string>
#include <vector>

class IMySelectionSuite;

namespace mise_en_page {

// An action, interface or event identifier of the host.
using ActionID = std::uint32_t;

// The owner of a set of actions (the plug-in's action components).
class IActionComponent {
public:
    virtual ~IActionComponent() = default;
    // Does the action; an identifier the component does not know does
    // nothing.
    virtual void DoAction(ActionID action) = 0;
    // Updates the enabled and checked states of the actions shown.
    virtual void UpdateActionStates(const std::vector<ActionID>& actions) = 0;
};

class IMenuManager {
public:
    virtual ~IMenuManager() = default;
    // Puts the action in the menu named by the path ("Menu:Sub-menu";
    // a last component "-" makes a separator) at the position.
    virtual void AddMenuItem(ActionID action, const std::string& chemin, double position) = 0;
    // Takes the action out of every menu (nothing when it is in none).
    virtual void RemoveMenuItem(ActionID action) = 0;
};

class IActionManager {
public:
    virtual ~IActionManager() = default;
    // Registers the action under a name, in a key-shortcut area, done by
    // its owner; false when the host refuses it.
    virtual bool AddAction(IActionComponent* proprietaire, ActionID action, const std::string& nom,
                           const std::string& zoneRaccourcis) = 0;
    // Unregisters it (nothing when it is not registered).
    virtual void RemoveAction(ActionID action) = 0;
    virtual IMenuManager* MenuManager() = 0;
};

// A text flow's model.
class ITextModel {
public:
    virtual ~ITextModel() = default;
    virtual std::int32_t Length() const = 0;
};

// The selected text of a story: its range, when it has a valid one.
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual bool Range(std::int32_t& debut, std::int32_t& fin) const = 0;
};

// The view of the layout window.
class IControlView {
public:
    virtual ~IControlView() = default;
    // Scrolls the view so that the range of the text is seen.
    virtual void ShowRange(ITextModel* modele, std::int32_t debut, std::int32_t longueur) = 0;
};

// The current selection: its concrete sides, and the text model the host's
// text utilities find for it.
class ISelectionHote {
public:
    virtual ~ISelectionHote() = default;
    // The concrete sides of the selection that carry the suite of the
    // identifier, in the host's order (the selection's suite dispatch).
    virtual std::vector<::IMySelectionSuite*> ConcreteSides(ActionID suite) = 0;
    // The abstract side of the suite of the identifier; null when the
    // selection does not carry it.
    virtual ::IMySelectionSuite* QueryIntegratorSuite(ActionID suite) = 0;
    virtual ITextModel* QueryTextModel() = 0;
};

// A modal alert of the host; the message is a key of the plug-in's string
// tables, which the host translates. The index of the button chosen (from
// 1).
class IAlerteHote {
public:
    virtual ~IAlerteHote() = default;
    virtual int ModalAlert(const std::string& cleMessage, const std::vector<std::string>& boutons,
                           int boutonDefaut) = 0;
};

// What is active when the host calls the plug-in.
class IActiveContext {
public:
    virtual ~IActiveContext() = default;
    virtual IActionManager* ActionManager() = 0;
    // The plug-in's own action component of the context menu.
    virtual IActionComponent* PluginActionComponent() = 0;
    virtual IControlView* ContextView() = 0;
    virtual ISelectionHote* Selection() = 0;
    virtual IAlerteHote* Alerte() = 0;
};

// The base of the script providers: an event it does not know is not
// handled.
class ScriptProviderBase {
public:
    static constexpr int kSucces = 0;
    static constexpr int kNonTraite = -1;
    virtual ~ScriptProviderBase() = default;
    virtual int HandleEvent(ActionID evenement, IActiveContext* contexte)
    {
        (void)evenement;
        (void)contexte;
        return kNonTraite;
    }
};

}  // namespace mise_en_page
