/*
 * Runs the application's single find panel: it builds the controls, keeps the searched text in
 * step with the find pasteboard and hands searches to the current client. Commands enter through
 * actionPanneauRecherche, which shows the panel or goes on to Cherche; that reads the options from
 * the controls, calls the client and passes its answer to setIntrouvable. The client is a bare
 * pointer, cleared by the client's own destructor. The free functions at the end compare texts
 * after folding apostrophes and ligatures, and share no state with the panel.
 */
#include "app/shell/DPanneauRecherche.h"

#include <memory>

#include "app/shell/DAlerteTranslucide.h"
#include "base/text/PliageCaractere.h"
#include "base/text/UniCaractere.h"
#include "platform/ui/Controle.h"
#include "platform/ui/PressePapiers.h"

using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::GenreControle;

namespace {

// The application's panel once made.
DPanneauRecherche*& PanneauFait()
{
    static DPanneauRecherche* panneau = nullptr;
    return panneau;
}

}  // namespace

// A client that goes is no longer the panel's.
ClientRecherche::~ClientRecherche()
{
    // Reads PanneauFait instead of calling panneauRecherche, so that a dying client does not
    // create the panel. Without the reset monClient would dangle at the next search.
    if (DPanneauRecherche* p = PanneauFait(); p != nullptr && p->DonneClient() == this)
        p->initialisePourClient(nullptr);
}

namespace {

// Tag 0, the default, matches no action code, so actionPanneauRecherche would ignore it.
Controle& NouveauControle(plat::ui::Fenetre& f, GenreControle genre, plat::ui::Rect cadre, const char* titre,
                          long tag = 0)
{
    auto& c = f.VueContenu().AjouteNouvelle<Controle>(genre, cadre);
    c.MetsTitre(titre);
    c.MetsTag(tag);
    return c;
}

}  // namespace

// The window base is built first, since each outlet is a reference to a control placed in its
// content view. The references are bound in the order of their declaration in the class, whatever
// the order written here.
DPanneauRecherche::DPanneauRecherche()
    : plat::ui::Fenetre({0, 0, 360, 150}, "panneau"),
      formulaire(NouveauControle(*this, GenreControle::Champ, {10, 110, 340, 22}, "")),
      typeRech(NouveauControle(*this, GenreControle::Bouton, {10, 80, 160, 22}, "Contient")),
      ignorerMajuscules(NouveauControle(*this, GenreControle::Case, {10, 50, 200, 18}, "Ignorer les majuscules")),
      boutonBoucle(NouveauControle(*this, GenreControle::Case, {10, 30, 200, 18}, "Boucler")),
      suivant(NouveauControle(*this, GenreControle::Bouton, {250, 10, 100, 24}, "Suivant", kSuivant)),
      msgIntrouvable(NouveauControle(*this, GenreControle::Etiquette, {10, 10, 120, 18}, "Introuvable"))
{
    MetsTitre("Rechercher");
    suivant.MetsEquivalentClavier("\r");
    ignorerMajuscules.MetsEtat(EtatControle::Allume);
    boutonBoucle.MetsEtat(EtatControle::Allume);
    msgIntrouvable.MetsCachee(true);
    auto& precedent = NouveauControle(*this, GenreControle::Bouton, {140, 10, 100, 24}, "Précédent", kPrecedent);
    // The panel is its own delegate: its buttons come back as commands from
    // the panel.
    auto commande = [this](Controle& c) { actionPanneauRecherche({c.Tag(), true, false}); };
    suivant.MetsAction(commande);
    precedent.MetsAction(commande);
}

DPanneauRecherche::~DPanneauRecherche() = default;

DPanneauRecherche& DPanneauRecherche::panneauRecherche()
{
    if (PanneauFait() == nullptr) PanneauFait() = new DPanneauRecherche();
    return *PanneauFait();
}

void DPanneauRecherche::initialisePourClient(ClientRecherche* client)
{
    // A repeated call with the same client stops here, so contientSeulement is asked only when the
    // client changes.
    if (client == monClient) return;
    monClient = client;
    const std::optional<bool> seul = client != nullptr ? client->contientSeulement() : std::nullopt;
    // No client and no answer both count as false. A contains-only client forces the pop-up to
    // index 0 and locks it; a later client unlocks it, but the index stays at 0 until something
    // changes it.
    if (seul.value_or(false)) {
        typeRech.MetsValeur(0);
        typeRech.MetsActif(false);
    } else {
        typeRech.MetsActif(true);
    }
}

int DPanneauRecherche::TypeChoisi() const
{
    return static_cast<int>(typeRech.Valeur());
}

std::string DPanneauRecherche::string()
{
    const std::string texte = formulaire.Titre();
    __ecrisSurFindPB(texte);
    return texte;
}

void DPanneauRecherche::setString(const std::optional<std::string>& texte)
{
    // An absent text leaves field and pasteboard as they were; an empty one is written to both.
    if (!texte) return;
    __ecrisSurFindPB(*texte);
    formulaire.MetsTitre(*texte);
}

void DPanneauRecherche::prendChaineRechercheDuPasteboard()
{
    if (auto texte = plat::ui::PressePapiers::Recherche().Chaine()) setString(*texte);
}

bool DPanneauRecherche::respecterCasse() const
{
    return ignorerMajuscules.Etat() != EtatControle::Allume;
}

bool DPanneauRecherche::boucle() const
{
    return boutonBoucle.Etat() == EtatControle::Allume;
}

void DPanneauRecherche::__ecrisSurFindPB(const std::string& texte)
{
    auto& pb = plat::ui::PressePapiers::Recherche();
    pb.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    pb.MetsChaine(texte);
}

void DPanneauRecherche::__fermeNSFindPanel()
{
    for (plat::ui::Fenetre* f : plat::ui::Fenetre::FenetresVisibles()) {
        // This panel has the same role, so it is ruled out by address before the autosave name is
        // compared.
        if (f == this || f->Role() != "panneau") continue;
        if (f->Propriete(kProprieteAutosave) == kNomPanneauTexte) {
            f->Ferme();
            // Stops at the first match, so the list is not walked further once one of its windows
            // has been closed.
            return;
        }
    }
}

void DPanneauRecherche::setIntrouvable(bool introuvable, bool actionVientDuPanneau)
{
    msgIntrouvable.MetsCachee(!introuvable);
    // The label follows the result in both cases; the alert is added only for a miss whose command
    // did not come from the visible panel.
    if (introuvable && !actionVientDuPanneau) {
        DAlerteTranslucide::Emplacement ou;
        if (monClient != nullptr && monClient->VueDuClient() != nullptr) ou = monClient->VueDuClient();
        DAlerteTranslucide::AlerteAvecTitre("Introuvable", "", "", ou, true, 200);
    }
}

void DPanneauRecherche::Cherche(int direction, const Expediteur& expediteur)
{
    monTexteSelectionne = true;
    if (monClient == nullptr) return;
    const bool duPanneau = EstVisible() && expediteur.boutonDuPanneau;
    // Calling string() also publishes the text on the find pasteboard, even when the client then
    // gives no answer.
    const std::optional<bool> trouve =
        monClient->cherche(string(), direction, respecterCasse(), boucle(), TypeChoisi());
    // No answer is not a miss: the label keeps the state of the previous search.
    if (!trouve) return;
    setIntrouvable(!*trouve, duPanneau);
    // The panel hides only after a forward hit asked for by its own button during a key press; a
    // backward hit or a mouse click leaves it open.
    if (*trouve && direction == 1 && duPanneau && expediteur.evenementTouche) Cache();
}

void DPanneauRecherche::actionPanneauRecherche(const Expediteur& expediteur)
{
    switch (expediteur.tag) {
        case kMontre:
            __fermeNSFindPanel();
            prendChaineRechercheDuPasteboard();
            monTexteSelectionne = true;
            msgIntrouvable.MetsCachee(true);
            OrdonneDevant();
            DevientCle();
            break;
        case kSuivant: Cherche(1, expediteur); break;
        case kPrecedent: Cherche(0, expediteur); break;
        case kUtiliseSelection:
            if (monClient != nullptr) setString(monClient->donneSelection());
            monTexteSelectionne = true;
            break;
        default: break;
    }
}

// ---- Folded matching

namespace {

std::u16string Unites(const UniChaine& c)
{
    return std::u16string(c.Vue());
}

void RemplaceTout(std::u16string& texte, char16_t de, std::u16string_view par)
{
    // Resumes after the inserted text, so a replacement is never scanned again. In "cœur" the
    // ligature at 1 becomes "oe" and the search goes on at 3.
    for (size_t i = texte.find(de); i != std::u16string::npos; i = texte.find(de, i + par.size()))
        texte.replace(i, 1, par);
}

std::u16string Minuscules(std::u16string texte)
{
    for (char16_t& c : texte) c = pliage::Minuscule(c);
    return texte;
}

// The folded copies of both, lower-cased unless the case counts.
void Prepare(const UniChaine& texte, const UniChaine& cherche, bool respecterCasse, std::u16string& t,
             std::u16string& c)
{
    t = Unites(texte);
    c = Unites(cherche);
    NormaliseLigatures(t);
    NormaliseLigatures(c);
    // Lower-casing comes after the folds because those can produce capitals: Æ becomes "Ae", then
    // "ae". When the case counts, Æ therefore matches "Ae" but not "AE".
    if (!respecterCasse) {
        t = Minuscules(std::move(t));
        c = Minuscules(std::move(c));
    }
}

}  // namespace

void NormaliseLigatures(std::u16string& texte)
{
    RemplaceTout(texte, u'\u2019', u"'");
    RemplaceTout(texte, u'\u0153', u"oe");
    RemplaceTout(texte, u'\u0152', u"OE");
    RemplaceTout(texte, u'\u00e6', u"ae");
    RemplaceTout(texte, u'\u00c6', u"Ae");
}

void NormaliseLigatures(UniChaine& texte)
{
    std::u16string unites = Unites(texte);
    NormaliseLigatures(unites);
    texte = UniChaine(unites.data(), static_cast<int>(unites.size()));
}

bool ChaineCorrespond(const UniChaine& texte, const UniChaine& cherche, bool respecterCasse, int type)
{
    std::u16string t, c;
    Prepare(texte, cherche, respecterCasse, t, c);
    if (type == 0) return t.find(c) != std::u16string::npos;
    // The compared range is cut to the length of t, so a text shorter than c simply differs.
    if (t.compare(0, c.size(), c) != 0) return false;
    return type != 2 || t.size() == c.size();
}

bool ChaineContientMot(const UniChaine& texte, const UniChaine& cherche, bool respecterCasse, int type)
{
    if (type == 3) return Unites(texte) == Unites(cherche);
    std::u16string t, c;
    Prepare(texte, cherche, respecterCasse, t, c);
    // Tries the occurrences from left to right until one meets the type. For "art" in "part art"
    // the hit at 1 follows a letter and is refused; the one at 5 starts a word, and its end, 8, is
    // the end of the text, so types 1 and 2 both accept it.
    for (size_t position = 0;;) {
        const size_t i = t.find(c, position);
        if (i == std::u16string::npos) return false;
        if (type == 0) return true;
        const bool debutMot = i == 0 || !UniCaractere::EstAlphaNumerique(t[i - 1]);
        if (debutMot) {
            if (type == 1) return true;
            const size_t fin = i + c.size();
            if (type == 2 && (fin == t.size() || !UniCaractere::EstAlphaNumerique(t[fin]))) return true;
        }
        // Moves on by one unit so that overlapping occurrences are tried too. An empty c also
        // ends: once position passes the size, find returns npos.
        position = i + 1;
    }
}
