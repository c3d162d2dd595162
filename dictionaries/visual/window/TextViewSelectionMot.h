#pragma once
// The field editor of the plate view's bubble fields: it shows a field's
// text read-only and always selects whole words, whatever range the
// pointer swept (a click inside a word selects the word, a drag over part
// of one the whole of it), takes no typing (the text goes on to the next
// responder) and does not move on the arrow keys. After a left press has
// been tracked, the first selected range, less white space and line ends
// at both ends, is reported to the target (the field being edited) when
// something is left: a click on white space between two words reports
// nothing. One editor serves every such field of the process
// (CelluleSelectionMot::fieldEditor). Ranges are byte ranges of the UTF-8
// text. Main thread only.

#include <functional>
#include <string>

namespace plat::ui {
class Menu;
}  // namespace plat::ui

class CelluleSelectionMot;

class TextViewSelectionMot {
public:
    struct Plage {
        long location = 0;
        long length = 0;
        bool operator==(const Plage&) const = default;
    };
    enum class Granularite { Caractere, Mot, Paragraphe };
    // What a word report calls on its target, with this editor.
    using Action = void (CelluleSelectionMot::*)(TextViewSelectionMot& editeur);

    // The field's text; the selection becomes empty at its start.
    void setString(std::string texte);
    const std::string& string() const { return texte_; }
    Plage selectedRange() const { return selection_; }
    // The range of whole words that covers the proposed one, whatever
    // granularity is proposed: from the start of the word (or the run of
    // white space) at its start to the end of the one at its last byte.
    Plage selectionRangeForProposedRange(Plage proposee, Granularite granularite) const;
    // The text of the selected range without white space and line ends at
    // either end.
    std::string MotSelectionne() const;

    // A press tracked until its release: `gauche` for the left button, the
    // byte indexes under the press and under the release (a drag when they
    // differ). The swept range is selected by whole words, then the word
    // is reported when a target and an action are set and the press was a
    // left one.
    void mouseDown(bool gauche, long indexEnfonce, long indexRelache);

    // Typing never edits the field: the text goes to the next responder,
    // which answers whether it took it (false without one).
    using RepondeurSuivant = std::function<bool(const std::string&)>;
    void setNextResponder(RepondeurSuivant r) { suivant_ = std::move(r); }
    bool insertText(const std::string& texte);
    void moveRight() {}
    void moveLeft() {}
    void moveUp() {}
    void moveDown() {}

    void setAction(Action action) { monAction = action; }
    void setCible(CelluleSelectionMot* cible) { maCible = cible; }
    CelluleSelectionMot* cible() const { return maCible; }
    // The editor's own menu (the edited field's control's, not owned) when
    // it has one; null leaves the default one.
    void setMenu(const plat::ui::Menu* menu) { menu_ = menu; }
    const plat::ui::Menu* menuForEvent() const { return menu_; }

private:
    std::string texte_;
    Plage selection_{};
    Action monAction = nullptr;
    CelluleSelectionMot* maCible = nullptr;
    const plat::ui::Menu* menu_ = nullptr;
    RepondeurSuivant suivant_;
};
