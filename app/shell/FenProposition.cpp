/*
 * Turns the changes of a field's text into a list of proposals in a child window under it. Each
 * change asks the delegate first for an immediate list, then for a later one; both ways end in
 * metsPropositions, which fills, sizes, places and attaches the window. The editor's commands then
 * move the selection or send a choice back to the delegate. A refusal flag, set when the field is
 * emptied or a choice is accepted and cleared by the next non-empty change, makes late answers be
 * dropped.
 */
#include "app/shell/FenProposition.h"

#include <unicode/unistr.h>

#include "controls/ChangementsAttributs.h"
#include "platform/sys/Journal.h"

using namespace plat::ui;

FenProposition::FenProposition(TexoSearchField& champ, std::vector<AttributsColonneProposition> attributsColonnes,
                               std::optional<AttributsTableProposition> attributsTable)
    : monChamp(champ), mesAttributsColonnes(std::move(attributsColonnes)), mesAttributsTable(attributsTable)
{
    // The interface: the window and its list.
    maFenetre = std::make_unique<FenBorderLessProposition>(Rect{0, 0, champ.Cadre().largeur, 100});
    // The content view takes ownership of the table below; maTablePropositions is a plain pointer
    // that lives as long as the window.
    auto table = std::make_unique<PropositionTableView>(Rect{0, 0, champ.Cadre().largeur, 100});
    maTablePropositions = table.get();
    maFenetre->VueContenu().AjouteSousVue(std::move(table));
    maTablePropositions->MetsSource([this] { return numberOfRowsInTableView(); },
                                    [this](long r, int c) { return tableViewObjectValue(c, r); });
    arrangeTableViewSelonAttributs();
    maTablePropositions->metsChamp(&monChamp);
    // A double click on a proposal chooses it, as Return does; a single
    // click only selects it.
    maTablePropositions->MetsQuandClic([this](long, int nbClics, unsigned) {
        if (nbClics >= 2) choisirSelection();
    });
    // This height also sets the pop-up's size, since metsPropositions multiplies it by the number
    // of rows.
    if (mesAttributsTable && mesAttributsTable->hauteurLigne)
        maTablePropositions->MetsHauteurLigne(*mesAttributsTable->hauteurLigne);
    // The field's editing comes here; the list hangs under the field.
    if (champ.delegate() != nullptr)
        plat::JournalF("propositions", "Attention! FenProposition vole le délégué de %s", champ.Identifiant().c_str());
    champ.setDelegate(this);
    maFenetre->MetsVueAncre(&champ);
}

FenProposition::~FenProposition()
{
    cache();
    // Another object may have become the field's delegate since, and it must then be left in
    // place.
    if (monChamp.delegate() == this) monChamp.setDelegate(nullptr);
}

void FenProposition::arrangeTableViewSelonAttributs()
{
    const double largeur = maFenetre->Cadre().largeur;
    mesLargeurs.clear();
    // Each width is a fraction of the window's present width: 0.25 in a window 200 points wide
    // gives 50. It must be computed again after each change of frame.
    for (const auto& a : mesAttributsColonnes) mesLargeurs.push_back(a.grandeurColonne * largeur);
}

std::string FenProposition::tableViewObjectValue(int colonne, long rangee) const
{
    if (rangee < 0 || rangee >= numberOfRowsInTableView() || colonne < 0 ||
        colonne >= static_cast<int>(mesAttributsColonnes.size()))
        return {};
    return mesDonnees[static_cast<size_t>(rangee)].Valeur(
        mesAttributsColonnes[static_cast<size_t>(colonne)].identificateur);
}

TexteAttribue FenProposition::tableViewWillDisplayCell(int colonne, long rangee) const
{
    if (rangee < 0 || rangee >= numberOfRowsInTableView() || colonne < 0 ||
        colonne >= static_cast<int>(mesAttributsColonnes.size()))
        return {};
    const Proposition& p = mesDonnees[static_cast<size_t>(rangee)];
    auto it = p.valeurs.find(mesAttributsColonnes[static_cast<size_t>(colonne)].identificateur);
    if (it == p.valeurs.end()) return {};
    // A copy, so that the colours applied for drawing do not alter the stored proposal.
    TexteAttribue t = it->second;
    if (p.couleur) changeColor(t, p.couleur, true);
    // The inversion comes after the proposal's own colour, and only for the chosen row while the
    // list is its window's first responder.
    if (maFenetre->PremierRepondeur() == maTablePropositions && maTablePropositions->LigneChoisie() == rangee)
        invertColor(t);
    return t;
}

bool FenProposition::estAttachee() const
{
    Fenetre* f = monChamp.FenetreDeVue();
    // Without the null test, a field outside any window and a pop-up without a parent would
    // compare equal and count as attached.
    return f != nullptr && maFenetre->Parent() == f;
}

void FenProposition::cache()
{
    if (maFenetre) maFenetre->orderOut();
}

void FenProposition::controlTextDidChange()
{
    const std::string& texte = monChamp.stringValue();
    if (texte.empty()) {
        // Answers to earlier requests may still arrive; the flag keeps them from opening the
        // pop-up under an empty field.
        onRefuseProposition = true;
        cache();
        return;
    }
    // Cleared before the delegate is asked, because metsPropositions returns at once while it is
    // set, and the delegate may call it from inside the request.
    onRefuseProposition = false;
    if (monDeleguay) {
        std::vector<Proposition> propositions;
        // stringValue gives a reference into the field; the copy keeps the text that was asked
        // about even if the delegate changes the field meanwhile.
        const std::string copie = texte;
        if (monDeleguay->fenPropositionADesPropositionsPour(*this, copie, propositions)) {
            maVedetteTapee = copie;
            metsPropositions(std::move(propositions));
            return;
        }
        // Recorded before the request, so that an answer given inside the call already finds the
        // typed text that Delete compares against.
        maVedetteTapee = copie;
        if (monDeleguay->fenPropositionDemandeDesPropositionsPour(*this, copie)) return;
    }
    // Reached without a delegate, or when it took neither request: the list on screen no longer
    // matches the text.
    cache();
}

void FenProposition::metsPropositions(std::vector<Proposition> propositions)
{
    if (onRefuseProposition) return;
    mesDonnees = std::move(propositions);
    if (mesDonnees.empty()) {
        cache();
        return;
    }
    Fenetre* fenetreChamp = monChamp.FenetreDeVue();
    const Rect zone = monChamp.VersFenetre(monChamp.Limites());
    const double pas = maTablePropositions->HauteurLigne();
    // Five rows of 17 points give a height of 86.
    const double hauteur = static_cast<double>(mesDonnees.size()) * pas + 1;
    const double largeur = mesAttributsTable && mesAttributsTable->largeur ? *mesAttributsTable->largeur : zone.largeur;
    const Rect ecran = fenetreChamp ? fenetreChamp->Cadre() : Rect{};
    maTablePropositions->Recharge();
    maTablePropositions->SelectionneLigne(0);
    // Under the field: a window's views are laid out from its top down, and
    // a child window's frame is read the same way (its top at the field's
    // bottom edge, its left edge at the field's), which is where the screen
    // hangs it.
    maFenetre->MetsCadre(Rect{ecran.x + zone.x, ecran.y + zone.y + zone.hauteur, largeur, hauteur});
    maTablePropositions->MetsCadre(Rect{0, 0, largeur, hauteur});
    // Must follow MetsCadre, as the column widths are read from the window's new frame.
    arrangeTableViewSelonAttributs();
    if (fenetreChamp && !estAttachee()) fenetreChamp->AjouteEnfant(*maFenetre);
    maFenetre->OrdonneDevant();
}

bool FenProposition::controlTextViewDoCommandBySelector(const std::string& commande, unsigned modificateurs)
{
    if (commande == kInsereLigne) {
        // Return is reported as taken even when no delegate is set or the choice is declined.
        choisirSelectionEnvoieChaine(!estAttachee() || (modificateurs & kModMajuscule) != 0);
        return true;
    }
    // With the pop-up detached, the remaining commands go back to the field, so the arrows keep
    // their usual effect there.
    if (!estAttachee()) return false;
    const long n = maTablePropositions->NombreLignes();
    const long choisie = maTablePropositions->LigneChoisie();
    if (commande == kDescend) {
        if (choisie < 0)
            maTablePropositions->SelectionneLigne(0);
        else if (choisie + 1 < n)
            maTablePropositions->SelectionneLigne(choisie + 1);
        // Taken at the last row too: the selection stays there and does not wrap round to the
        // first.
        return true;
    }
    if (commande == kMonte) {
        if (choisie > 0) maTablePropositions->SelectionneLigne(choisie - 1);
        return true;
    }
    if (commande == kEffaceArriere && onCompleteForme) {
        // The field's positions are UTF-16 units.
        const PlageTexte s = monChamp.selection();
        const icu::UnicodeString texte = icu::UnicodeString::fromUTF8(monChamp.stringValue());
        const auto p = static_cast<int32_t>(s.debut);
        // Acts only when the text before the selection is exactly what was typed, that is, when
        // what follows is a completion or nothing.
        if (p > 0 && p <= texte.length() && texte.tempSubString(0, p) == icu::UnicodeString::fromUTF8(maVedetteTapee)) {
            // Steps back one code point, so a surrogate pair is not split. Typed "mai" completed
            // to "maison" has the selection at 3, length 3; it becomes 2, length 4, and the
            // deletion leaves "ma".
            const auto debut = static_cast<size_t>(texte.moveIndex32(p, -1));
            monChamp.setSelection(PlageTexte{debut, s.longueur + (s.debut - debut)});
        }
        // False lets the field carry out the deletion itself, on the selection widened above.
        return false;
    }
    return false;
}

void FenProposition::choisirSelectionEnvoieChaine(bool envoieChaine)
{
    if (!monDeleguay) return;
    Proposition choix;
    if (envoieChaine) {
        choix.valeurs[kFPForme] = TexteAttribue(monChamp.stringValue());
    } else {
        if (mesDonnees.empty()) return;
        // Without a selection the first proposal is chosen, and a row beyond the present data also
        // falls back to it.
        long r = maTablePropositions->LignesChoisies().empty() ? 0 : *maTablePropositions->LignesChoisies().begin();
        if (r >= static_cast<long>(mesDonnees.size())) r = 0;
        choix = mesDonnees[static_cast<size_t>(r)];
    }
    bool onFerme = true;
    const bool repond = monDeleguay->fenPropositionAChoisitProposition(*this, choix, onFerme);
    // A delegate that declines leaves the pop-up and the flag as they were.
    if (!repond) return;
    // Set after the call, so it holds even if the delegate's work led back to
    // controlTextDidChange, which clears it. Answers still on their way then cannot reopen the
    // list.
    onRefuseProposition = true;
    if (onFerme) cache();
}

void FenProposition::controlTextDidEndEditing()
{
    cache();
}
