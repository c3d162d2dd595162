#pragma once
// A read-only text field whose every word can be clicked: the plate
// view's bubble fields (a label's name, its definition). A press starts
// editing with the process's one word-selection editor (fieldEditor): the
// field's text and its control's menu are given to it, with this field as
// the target of its word report; the release ends the tracking, the editor
// selects the swept words and reports. The reported word then goes, on a
// double click, to the dictionaries window (work 1, or with Alt the work
// the settings name; no host agent, no word record); on a single click,
// to the delegate of the plate view the field lies in, which hands it to
// the visual dictionary's tab. A field under no plate view, or under one
// without a delegate, ignores single clicks. The field keeps no state but
// the index under the press. Main thread only.

#include "dictionaries/visual/window/TextViewSelectionMot.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"

class CelluleSelectionMot : public plat::ui::Controle {
public:
    explicit CelluleSelectionMot(plat::ui::Rect cadre = {});
    // A field that goes is no longer the shared editor's target.
    ~CelluleSelectionMot() override;

    // The editor shared by every such field, made on first use and kept
    // for the process's life.
    static TextViewSelectionMot& fieldEditor();
    // The editor shows this field's text with an empty selection, then
    // takes its control's menu, the word report's action and this field as
    // its target.
    void setUpFieldEditorAttributes(TextViewSelectionMot& editeur);
    // The editor's word report (its selected word, trimmed).
    void textViewRecoitClic(TextViewSelectionMot& editeur);

    // The font the field's text is laid out in.
    plat::ui::Police PoliceChamp() const;
    // The byte of the text under a point of the bounds.
    long IndexEnPoint(plat::ui::Point p) const;

    bool SourisEnfoncee(plat::ui::Point p) override;
    bool SourisRelachee(plat::ui::Point p) override;

private:
    long monIndexEnfonce = -1;
};
