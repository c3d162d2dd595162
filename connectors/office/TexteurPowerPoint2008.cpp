/*
 * Turns the text of an open presentation into one flat text of pieces, one per text shape or table
 * cell, and writes corrections and selections back through the program's objects. Initialise makes
 * the address, and TexteurExiste then binds the application, presentation, window and selection
 * objects the other methods work through. The mode (corrector or tools) is set first, LisEtat then
 * records view, pane and selection, and the piece list is built from that record. A correction
 * goes from flat position to piece, then to the shape by its indexes. After Suspends,
 * SynchronisePositions restores view and selection and rebuilds the corrector's list.
 */
#include "connectors/office/TexteurPowerPoint2008.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/FonctionsOffice.h"

namespace {

using O = ObjetPowerPoint;

// The arena's first and smallest block.

TexteurPowerPoint2008::AlerteSelonPreference& AlerteInstallee()
{
    // One function shared by the whole process, empty until MetsAlerteSelonPreference fills it.
    // Being local to this function, it is built on first use, so the order in which other statics
    // are built does not matter.
    static TexteurPowerPoint2008::AlerteSelonPreference alerte;
    return alerte;
}

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// Returns the button pressed, which matters for the yes/no form in VerifieAffichage; the plain OK
// warnings ignore it.
TypesDialogue::typBoutonDlg Avertis(const char* message, TypesDialogue::typSorteDlg sorte = TypesDialogue::kSorteOK)
{
    return MessageAlerteChaines(TypesDialogue::kNiveauAvertissement, U(message), UniChaine(), sorte);
}

// The key reaches the installed function only. Without one, the ordinary alert is shown each time
// and nothing can silence it.
void AvertisSelonPreference(const char* message, const char* information, const char* cle)
{
    if (AlerteInstallee())
        AlerteInstallee()(U(message), U(information), U(cle));
    else
        MessageAlerteChaines(TypesDialogue::kNiveauAvertissement, U(message), U(information), TypesDialogue::kSorteOK);
}

// Counts and indexes arrive as long but are kept in 32 bits: -1 becomes 0, and 3000000000, where
// long can hold it, becomes 2147483647. Callers therefore read 0 as «nothing» and need no test for
// negative values.
std::int32_t Borne(long n)
{
    return static_cast<std::int32_t>(std::clamp<long>(n, 0, 0x7FFFFFFF));
}

}  // namespace

TexteurPowerPoint2008::TexteurPowerPoint2008() : TexteurPresentation(kCodeTexteur) {}

TexteurPowerPoint2008::~TexteurPowerPoint2008() = default;

void TexteurPowerPoint2008::Initialise(const plat::ProcessSerialNumber& psn, const char* nom)
{
    // The toolkit's error when the address cannot be made.
    StAEDescriptor essai;
    // Made before any member is set, so that a thrown error leaves the agent as it was.
    UtilAE::CreeAdresseClient(psn, essai);
    monPSN = psn;
    monAdresse = std::make_unique<AdressePowerPoint>(psn);
    // DocEstMort later compares this name with the names of the program's windows; a null name
    // becomes the empty one.
    MetsNomDocument(nom != nullptr ? nom : "");
}

// Must run after Initialise and before the methods that read or write, since it binds the objects
// they use. Without an address it answers true and leaves those objects and the version flags
// untouched.
bool TexteurPowerPoint2008::TexteurExiste()
{
    if (monAdresse == nullptr) return true;
    monApplication = monAdresse->Application();
    const std::string v = monApplication.LisTexte(O::kVersion);
    jeSuisOffice2011 = false;
    // The version text decides what may be used: «14.2» allows the selection and sets the 2011
    // flag, «12.3» allows the selection alone, «12.0.1» allows neither, and any other version is
    // treated like «12.0.1».
    if (v.find("14.") != std::string::npos) {
        jePeuxUtiliserLaSelection = true;
        jeSuisOffice2011 = true;
    } else if (v.find("12.") != std::string::npos) {
        jePeuxUtiliserLaSelection = v.find("12.0") == std::string::npos;
    } else {
        jePeuxUtiliserLaSelection = false;
    }
    maPresentation = monApplication.PresentationActive();
    maFenetre = monApplication.FenetreActive();
    // When the selection may not be used, it stays an unbound object; InitPourCorrecteur and
    // RemplaceMot test the flag to warn the user.
    maSelection = jePeuxUtiliserLaSelection ? maFenetre.Selection() : ObjetPowerPoint();
    return true;
}

// ---- View tests

bool TexteurPowerPoint2008::VueAccepteCorrection(int vue, int panneau)
{
    // Judged on the view and pane passed in, before any state is recorded. In the normal view the
    // outline pane is accepted; only the notes and thumbnail panes are refused.
    if (vue == kVuePlan || vue == kVueTrieuse) return false;
    return !(vue == kVueNormale && (panneau == kVueNotes || panneau == kVueMiniatures));
}

bool TexteurPowerPoint2008::PeutTravailler(const ContextePowerPoint& c, bool pourOutils)
{
    // Judged on the recorded context, not on the live window. Unlike VueAccepteCorrection, it
    // refuses the preview view and lets the thumbnail pane through; the outline pane of the normal
    // view is refused to the tools only.
    const int v = c.monTypeVue;
    const int p = c.monTypePanneau;
    if (v == kVuePlan || v == kVueTrieuse || v == kVueApercu) return false;
    return !(v == kVueNormale && (p == kVueNotes || (pourOutils && p == kVuePlan)));
}

bool TexteurPowerPoint2008::EstVueMasque(int vue)
{
    return vue == kVueMasqueDiapos || vue == kVueMasqueDocument || vue == kVueMasqueNotes || vue == kVueMasqueTitre;
}

// ---- Reading the host state

int TexteurPowerPoint2008::DonneTypeSelection(int vue, int panneau) const
{
    // The values, as the list building uses them: 0 nothing selected, 1 slides, 2 shapes, 3 text.
    int type = maSelection.LisTypeSelection();
    // In the outline pane «nothing» counts as the slide, so that the corrector takes one slide and
    // not everything from there to the end.
    if (panneau == kVuePlan && type == 0 && jePeuxUtiliserLaSelection) type = 1;
    // Changing 3 to 1 here also makes LisSelectionTexte leave the range at 0, 0, since it reads a
    // range for type 3 only.
    if (type == 3 && jeSuisOffice2011 && panneau == kVuePlan && vue == kVueNormale) type = 1;
    return type;
}

// The program counts the selection's start in a text whose paragraph ends
// it does not count, but the flat text holds them: each CR before the start
// moves it one byte further.
void TexteurPowerPoint2008::LisSelectionTexte(int typeSelection, int vue, int panneau, std::int32_t& debut,
                                              std::int32_t& fin) const
{
    // An empty range at 0 is the answer for anything but selected text in an accepted view; the
    // list building takes debut equal to fin as «no stretch of text selected».
    debut = fin = 0;
    if (typeSelection != 3 || !VueAccepteCorrection(vue, panneau)) return;
    const std::string t = maSelection.PlageFormes().Forme(1).CadreTexte().PlageTexte().LisTexte(O::kContenu);
    const O plage = maSelection.PlageTexte();
    long s = plage.LisEntier(O::kDebutTexte);
    // The bound s grows during the loop, so paragraph ends met in the added stretch count too.
    // With «ab», CR, «cd» and the selection on «d», the program says 4; the CR at index 2 makes it
    // 5, and debut becomes 4, the index of «d».
    for (long i = 1; i < s && i < static_cast<long>(t.size()); ++i)
        if (t[static_cast<std::size_t>(i)] == '\r') ++s;
    // Read with the same property as the whole text, so paragraph ends inside the selection are
    // already in this length and need no correction.
    const std::int32_t longueur = Borne(static_cast<long>(plage.LisTexte(O::kContenu).size()));
    debut = Borne(s - 1);
    fin = Borne(static_cast<long>(debut) + longueur);
}

// Finds the selected slide with the lowest index, in whatever order the program lists them. For
// slides listed as 5, 3, 4, no starts at 5, falls to 3 and stays there, and id is that of slide 3.
// With no selected slide, id stays 0.
void TexteurPowerPoint2008::LisPlageDiapos(std::int32_t nbDiapos, std::int32_t& no, std::int32_t& id,
                                           std::int32_t& nb) const
{
    const O plage = maSelection.PlageDiapos();
    nb = std::min(Borne(plage.Compte(O::kDiapos)), nbDiapos);
    no = std::max<std::int32_t>(1, Borne(plage.Diapo(1).LisEntier(O::kIndexDiapo)));
    id = 0;
    for (std::int32_t i = 1; i <= nb; ++i) {
        const O diapo = plage.Diapo(i);
        // The test below uses «<=» and not «<» so that the first slide, whose index no already
        // holds, still gets its id read.
        const std::int32_t index = Borne(diapo.LisEntier(O::kIndexDiapo));
        // An unreadable index (0) is no slide of the presentation.
        if (index >= 1 && index <= no) {
            no = index;
            id = Borne(diapo.LisEntier(O::kIdDiapo));
        }
    }
}

// The first slide in the program's own order, which need not be the lowest index LisPlageDiapos
// finds. An index read as 0 becomes 1, so the result can be used as a slide number.
std::int32_t TexteurPowerPoint2008::PremiereDiapoSelection() const
{
    return std::max<std::int32_t>(1, Borne(maSelection.PlageDiapos().Diapo(1).LisEntier(O::kIndexDiapo)));
}

// View and pane come first because the selection type and the text range are judged by them.
// Callers set the mode beforehand and afterwards read that mode's context.
void TexteurPowerPoint2008::LisEtat()
{
    // 1, 2.
    const int vue = maFenetre.LisTypeVue(O::kTypeVueFenetre);
    const int panneau = maFenetre.PanneauActif().LisTypeVue(O::kTypeVuePanneau);
    int type = DonneTypeSelection(vue, panneau);
    const std::int32_t nbDiapos = Borne(maPresentation.Compte(O::kDiapos));
    // 3.
    std::int32_t no = 1, id = 0, nb = 0;
    LisPlageDiapos(nbDiapos, no, id, nb);
    // 4.
    LisSelectionTexte(type, vue, panneau, monDebutSelection, maFinSelection);
    // 5 to 7.
    NoteEtatHote(EtatHote{vue, panneau, type, no, nbDiapos, nb, id});
}

// ---- Pieces

ObjetPowerPoint TexteurPowerPoint2008::DonneMasque(int vue) const
{
    // The normal view answers with the slide master because its master pane shows that one. A view
    // without a master gives an unbound object.
    switch (vue) {
        case kVueMasqueDiapos:
        case kVueNormale: return maPresentation.MasqueDiapos();
        case kVueMasqueDocument: return maPresentation.MasqueDocument();
        case kVueMasqueNotes: return maPresentation.MasqueNotes();
        case kVueMasqueTitre: return maPresentation.MasqueTitre();
        default: return ObjetPowerPoint();
    }
}

void TexteurPowerPoint2008::AjouteMorceau(Liste& liste, std::int32_t diapo, std::int32_t forme,
                                          const ObjetPowerPoint& objetForme, std::int32_t rangee, std::int32_t colonne)
{
    // A shape without a text frame, or with an empty one, makes no piece, yet it keeps its place
    // in the shape numbering.
    if (!objetForme.LisBooleen(O::kACadreTexte)) return;
    const O cadre = objetForme.CadreTexte();
    if (!cadre.LisBooleen(O::kATexte)) return;
    const std::string texte = cadre.PlageTexte().LisTexte(O::kContenu);
    // The column goes before the row in this call. Slide and shape come back later as
    // DonneConteneur1 and DonneConteneur2, which DonneFormeMorceau uses to find the shape again.
    monTexte.AjouteMorceau(liste, colonne, rangee, diapo, forme, texte.data(), Borne(static_cast<long>(texte.size())));
}

void TexteurPowerPoint2008::AjouteMorceauxForme(Liste& liste, std::int32_t diapo, std::int32_t forme,
                                                const ObjetPowerPoint& objetForme)
{
    // Row and column 0 mark a piece that is not a table cell; cells count from 1.
    if (!objetForme.LisBooleen(O::kATableau)) {
        AjouteMorceau(liste, diapo, forme, objetForme, 0, 0);
        return;
    }
    const O tableau = objetForme.Tableau();
    const long rangees = tableau.Compte(O::kRangees);
    const long colonnes = tableau.Compte(O::kColonnes);
    // Row by row: a table of 2 rows and 2 columns gives (1,1), (1,2), (2,1), (2,2), each under the
    // table's own shape index. This order is the order of the flat text.
    for (long r = 1; r <= rangees; ++r)
        for (long c = 1; c <= colonnes; ++c)
            AjouteMorceau(liste, diapo, forme, tableau.Cellule(r, c).FormeCellule(), static_cast<std::int32_t>(r),
                          static_cast<std::int32_t>(c));
}

void TexteurPowerPoint2008::AjouteMorceauxConteneur(Liste& liste, std::int32_t diapo, const ObjetPowerPoint& conteneur)
{
    // The index passed on is the shape's position in its container, shapes without text included,
    // so that Forme(index) finds the same shape when a correction is written.
    const long n = conteneur.Compte(O::kFormes);
    for (long i = 1; i <= n; ++i) AjouteMorceauxForme(liste, diapo, static_cast<std::int32_t>(i), conteneur.Forme(i));
}

// The selected shape is known to the agent only by its name: its index in
// its container is the first shape (or, in a table, the first cell, rows
// then columns) that bears it. A name no shape bears, or an empty one,
// finds nothing, and the selected shape then makes no piece: a piece
// whose shape the agent cannot name again could be read but never
// written back.
TexteurPowerPoint2008::IndexForme TexteurPowerPoint2008::DonneIndexForme(const ObjetPowerPoint& conteneur,
                                                                         const std::string& nom)
{
    if (nom.empty()) return {};
    const long n = conteneur.Compte(O::kFormes);
    for (long i = 1; i <= n; ++i) {
        const O forme = conteneur.Forme(i);
        // The cells are tried before the table's own name, so that a selected cell comes back with
        // its row and column.
        if (forme.LisBooleen(O::kATableau)) {
            const O tableau = forme.Tableau();
            const long rangees = tableau.Compte(O::kRangees);
            const long colonnes = tableau.Compte(O::kColonnes);
            for (long r = 1; r <= rangees; ++r)
                for (long c = 1; c <= colonnes; ++c)
                    if (tableau.Cellule(r, c).FormeCellule().LisTexte(O::kNom) == nom)
                        return {static_cast<std::int32_t>(i), static_cast<std::int32_t>(r),
                                static_cast<std::int32_t>(c)};
        }
        // A plain shape, or a table matched by its own name, is returned with row and column 0.
        if (forme.LisTexte(O::kNom) == nom) return {static_cast<std::int32_t>(i), 0, 0};
    }
    // Nothing found; callers test that forme is above 0, which works because shapes count from 1.
    return {};
}

TexteurPowerPoint2008::IndexForme TexteurPowerPoint2008::DonneIndexFormeSelection(const ObjetPowerPoint& objetForme,
                                                                                  int vue) const
{
    // In the notes view the selected shape lies on the slide's notes page, so it is looked up
    // there; its index among the slide's own shapes would name another shape.
    const O diapo = maSelection.PlageDiapos().Diapo(1);
    return DonneIndexForme(vue == kVueNotes ? diapo.PageNotes() : diapo, objetForme.LisTexte(O::kNom));
}

void TexteurPowerPoint2008::AjouteFormeSelectionnee(Liste& liste, std::int32_t diapo, int vue)
{
    const O forme = maSelection.PlageFormes().Forme(1);
    const IndexForme i = DonneIndexFormeSelection(forme, vue);
    if (i.forme > 0) AjouteMorceauxForme(liste, diapo, i.forme, forme);
}

void TexteurPowerPoint2008::LisMorceauOutils(Liste& liste, int vue, int panneau)
{
    // Emptied first, so that each early way out leaves an empty list. Otherwise the list gets at
    // most one piece, that of the first selected shape.
    liste.Vide();
    const std::int32_t a = PremiereDiapoSelection();
    const O forme = maSelection.PlageFormes().Forme(1);
    O conteneur;
    if (vue == kVueDiapo) {
        conteneur = maPresentation.Diapo(a);
    } else if (EstVueMasque(vue)) {
        conteneur = DonneMasque(vue);
    } else if (vue == kVueNotes) {
        conteneur = maPresentation.Diapo(a).PageNotes();
    } else if (vue == kVueNormale) {
        if (panneau == kVueDiapo)
            conteneur = maSelection.PlageDiapos().Diapo(1);
        else if (panneau == kVueMasqueDiapos)
            conteneur = DonneMasque(vue);
    }
    // The other views, and the other panes of the normal view, name no container and leave the
    // list empty.
    if (!conteneur.EstLie()) return;
    const IndexForme i = DonneIndexForme(conteneur, forme.LisTexte(O::kNom));
    // The selected object is already the cell itself when a cell is selected, so one piece is
    // added directly, with the row and column needed to reach it again.
    if (i.forme > 0) AjouteMorceau(liste, a, i.forme, forme, i.rangee, i.colonne);
}

void TexteurPowerPoint2008::ConstruisListeCorrecteur()
{
    // The previous list stays in the arena.
    mesMorceauxCorrecteur = NouvelleListe();
    Liste& liste = *mesMorceauxCorrecteur;
    ContextePowerPoint& c = monContexteCorrecteur;
    // A refused view leaves the new, empty list in place, not the previous one.
    if (!PeutTravailler(c, false)) return;
    const std::int32_t f = c.monNoDiapo;
    const int s = c.monTypeSelection;
    const int p = c.monTypePanneau;
    const int v = maFenetre.LisTypeVue(O::kTypeVueFenetre);
    const std::int32_t d = monDebutSelection;
    const std::int32_t fin = maFinSelection;
    const std::int32_t n = Borne(monApplication.PresentationActive().Compte(O::kDiapos));
    // From slide `de` to the last one, not just one slide: this is how an empty selection makes
    // the corrector work to the end of the presentation.
    auto diapos = [&](std::int32_t de, bool notes) {
        for (std::int32_t k = de; k <= n; ++k) {
            const O diapo = maPresentation.Diapo(k);
            AjouteMorceauxConteneur(liste, k, notes ? diapo.PageNotes() : diapo);
        }
    };
    // Master pieces are filed under slide 1 as a filler; DonneFormeMorceau picks the master by the
    // view and does not look at the slide number.
    auto masque = [&] { AjouteMorceauxConteneur(liste, 1, DonneMasque(v)); };
    // 1.
    std::int32_t k = c.monNbDiaposSelection;
    // Keeps the run of selected slides inside the presentation. With 10 slides, a first slide 9
    // and a count of 4, the run would end at 12, so the count becomes 10 - 9 + 1 = 2. A first
    // slide beyond the last gives 0.
    if (n < f)
        k = 0;
    else if (f - 1 + k > n)
        k = n - f + 1;
    c.monNbDiaposSelection = k;
    // Several slides are taken whole, as a continuous run from the first, whatever the selection
    // type; the cases below serve for one slide or none.
    if (k > 1) {
        // 2.
        for (std::int32_t i = 1; i <= k && f - 1 + i <= n; ++i)
            AjouteMorceauxConteneur(liste, f - 1 + i, maPresentation.Diapo(f - 1 + i));
    } else if (s == 1) {
        AjouteMorceauxConteneur(liste, f, maPresentation.Diapo(f));
    } else if (s == 0) {
        // A non-empty text range limits the work to its one piece. Without it, a master view gives
        // the whole master and the other views the slides, or notes pages, from the current one
        // on.
        if (d != fin)
            LisMorceauOutils(liste, v, p);
        else if (EstVueMasque(v))
            masque();
        else if (v == kVueDiapo || v == kVueNormale) {
            if (p == kVueMasqueDiapos)
                masque();
            else
                diapos(f, false);
        } else if (v == kVueNotes)
            diapos(f, true);
    } else if (s == 2) {
        const std::int32_t a = PremiereDiapoSelection();
        const long formes = maSelection.PlageFormes().Compte(O::kFormes);
        auto surMasque = [&] {
            // Two selected shapes or more stand for the whole master, not only for themselves; a
            // single one is looked up by name and taken alone. surDiapo follows the same rule for
            // slides and notes pages.
            if (formes >= 2) {
                masque();
            } else if (formes == 1) {
                const O forme = maSelection.PlageFormes().Forme(1);
                const IndexForme i = DonneIndexForme(DonneMasque(v), forme.LisTexte(O::kNom));
                if (i.forme > 0) AjouteMorceauxForme(liste, 1, i.forme, forme);
            }
        };
        auto surDiapo = [&](int vue) {
            if (formes >= 2) {
                const O diapo = maSelection.PlageDiapos().Diapo(1);
                AjouteMorceauxConteneur(liste, a, vue == kVueNotes ? diapo.PageNotes() : diapo);
            } else if (formes == 1) {
                AjouteFormeSelectionnee(liste, a, vue);
            }
        };
        if (EstVueMasque(v))
            surMasque();
        else if (v == kVueDiapo || v == kVueNotes)
            surDiapo(v);
        else if (v == kVueNormale) {
            if (p == kVuePlan) {
                // The recorded slide number may lie past the last slide, in which case the list
                // stays empty.
                if (f <= n) AjouteMorceauxConteneur(liste, f, maPresentation.Diapo(f));
            } else if (p == kVueMasqueDiapos) {
                surMasque();
            } else {
                surDiapo(kVueDiapo);
            }
        }
    } else if (s == 3) {
        // Selected text gives its own piece alone, so the recorded range counts from the start of
        // the flat text. A mere insertion point takes the whole shape, the slide in the outline
        // pane, or the whole master.
        if (d != fin)
            LisMorceauOutils(liste, v, p);
        else if (EstVueMasque(v))
            masque();
        else if (v == kVueDiapo || v == kVueNotes)
            AjouteFormeSelectionnee(liste, f, v);
        else if (v == kVueNormale) {
            if (p == kVuePlan) {
                if (f <= n) AjouteMorceauxConteneur(liste, f, maPresentation.Diapo(f));
            } else if (p == kVueMasqueDiapos) {
                masque();
            } else {
                AjouteFormeSelectionnee(liste, f, kVueDiapo);
            }
        }
    }
    // 4. The outline pane of the normal view: to the end of the text.
    if (c.monTypePanneau == kVuePlan && c.monTypeVue == kVueNormale) {
        // The list has to be set before the length is asked, because monTexte measures the list it
        // was last given.
        monTexte.MetsListe(mesMorceauxCorrecteur);
        c.maFin = monTexte.LongueurTotale();
    }
}

bool TexteurPowerPoint2008::InitPourCorrecteur()
{
    // Only a warning: the work goes on without a usable selection.
    if (!jePeuxUtiliserLaSelection)
        AvertisSelonPreference(
            "Elvorin corrigera tout le document.",
            "Une limitation dans cette version de PowerPoint 2008 impose la correction de tout le "
            "document. Pour éliminer cette limitation, veuillez mettre à jour Microsoft Office 2008.",
            "nePlusAlerterPP2008CorrigeTout");
    // The order is needed: the mode chooses the context LisEtat fills, the list is built from that
    // context, and the lengths are measured on the finished list.
    MetsMode(true);
    LisEtat();
    ConstruisListeCorrecteur();
    monContexteCorrecteur.maFinDocument = Morceaux().LongueurTotale();
    maFinDocument = monContexteCorrecteur.maFinDocument;
    // In the outline pane the selection is made to reach the end of the listed text, using the
    // maFin ConstruisListeCorrecteur has just measured.
    if (monContexteCorrecteur.monTypePanneau == kVuePlan && monContexteCorrecteur.monTypeVue == kVueNormale)
        maFinSelection = monContexteCorrecteur.maFin;
    return true;
}

void TexteurPowerPoint2008::InitPourOutils()
{
    MetsMode(false);
    LisEtat();
    // Stays null unless text is selected in a view the tools accept; RemplaceMot takes null as
    // «nothing to replace».
    mesMorceauxOutils = nullptr;
    ContextePowerPoint& c = monContexteOutils;
    if (c.monTypeSelection == 3 && PeutTravailler(c, true)) {
        mesMorceauxOutils = NouvelleListe();
        LisMorceauOutils(*mesMorceauxOutils, c.monTypeVue, c.monTypePanneau);
        c.maFinDocument = Morceaux().LongueurTotale();
    }
    maFinDocument = c.maFinDocument;
}

// ---- Writing and selecting

ObjetPowerPoint TexteurPowerPoint2008::DonneFormeMorceau(const MorceauTexte& morceau, int vue) const
{
    const std::int32_t diapo = morceau.DonneConteneur1();
    const std::int32_t index = morceau.DonneConteneur2();
    O forme;
    // The pane comes from the context of the current mode, while the view is the caller's choice.
    const int panneau =
        jeTravaillePourLeCorrecteur ? monContexteCorrecteur.monTypePanneau : monContexteOutils.monTypePanneau;
    // The normal view names no container by itself, so the pane decides: its master pane leads to
    // the slide master, its slide, outline and preview panes to the slide.
    if (vue == kVueNormale)
        vue = panneau == kVueMasqueDiapos                                              ? kVueMasqueDiapos
              : (panneau == kVueDiapo || panneau == kVuePlan || panneau == kVueApercu) ? kVueDiapo
                                                                                       : 0;
    if (vue == kVueDiapo)
        forme = maPresentation.Diapo(diapo).Forme(index);
    else if (EstVueMasque(vue))
        forme = DonneMasque(vue).Forme(index);
    else if (vue == kVueNotes)
        forme = maPresentation.Diapo(diapo).PageNotes().Forme(index);
    // The shape index leads to the table only; the row and column stored with the piece lead on to
    // the cell that holds the text.
    if (forme.LisBooleen(O::kATableau))
        forme = forme.Tableau().Cellule(morceau.DonneRangee(), morceau.DonneColonne()).FormeCellule();
    return forme;
}

ObjetPowerPoint TexteurPowerPoint2008::DonneCaracteresMorceau(const MorceauTexte& morceau, std::int32_t debut,
                                                              std::int32_t fin)
{
    // Flat positions count from 0 over all pieces, the program's characters from 1 within one
    // shape, both ends included. For a range 104 to 107 that starts at offset 4 of its piece,
    // characters 5 to 7 are asked for.
    const std::int32_t o = Morceaux().DonneDecalageDansMorceau(debut);
    return DonneFormeMorceau(morceau, monContexteCorrecteur.monTypeVue)
        .CadreTexte()
        .PlageTexte()
        .Caracteres(o + 1, o + (fin - debut));
}

bool TexteurPowerPoint2008::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine&)
{
    // The bounds are checked before maCopieTexte is addressed below. The expected text passed in
    // is not used: the comparison is between the program's text and the agent's copy.
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return false;
    const MorceauTexte* m = Morceaux().DonneMorceau(debut);
    if (m == nullptr) return false;
    const std::string hote = DonneCaracteresMorceau(*m, debut, fin).LisTexte(O::kContenu);
    const UniChaine copie(maCopieTexte.data() + debut, fin - debut);
    // The text must match in length and byte for byte; a change made in the program since the copy
    // was read therefore stops the correction.
    return static_cast<std::int32_t>(hote.size()) == fin - debut &&
           hote == copie.PreteCString(UniChaine::kCodageMacRoman);
}

bool TexteurPowerPoint2008::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                               std::int32_t delta, const UniChaine& texte, bool)
{
    // Working copies: LisTexteIntervalle receives them together with the new text, and the steps
    // after it use them, not the arguments.
    std::int32_t debut = debutHote;
    std::int32_t fin = finHote;
    UniChaine nouveau(texte);
    LisTexteIntervalle(debut, fin, finPhrase, nouveau);
    TexteMorceaux& morceaux = Morceaux();
    MorceauTexte* m = morceaux.DonneMorceau(debut);
    // Refused before anything has been written, so program and copy still agree.
    if (m == nullptr) return false;
    const std::string octets = nouveau.PreteCString(UniChaine::kCodageMacRoman);
    // The program is changed first, while the piece still has its old length and the offsets are
    // right. The copy is then patched with the same bytes, so that later positions match the
    // program's text.
    DonneCaracteresMorceau(*m, debut, fin).MetsTexte(octets.c_str());
    morceaux.RemplaceDansMorceau(m, debut, fin, delta, octets.c_str());
    return true;
}

void TexteurPowerPoint2008::ActivePanneau(const ObjetPowerPoint& panneau)
{
    const ContextePowerPoint& c = ContexteCourant();
    int type = c.monTypePanneau;
    // A recorded master pane is kept as it is. Otherwise the type is read from the pane passed in,
    // and an outline or preview pane is turned into the slide pane, where a shape's text can be
    // selected.
    if (type != kVueMasqueDiapos) {
        type = panneau.LisTypeVue(O::kTypeVuePanneau);
        if (type == kVuePlan || type == kVueApercu) type = kVueDiapo;
    }
    // Set only when it differs, so that the window is not switched for nothing.
    if (maFenetre.PanneauActif().LisTypeVue(O::kTypeVuePanneau) != type) maFenetre.MetsTypeVue(type);
    // The 2008 program leaves the normal view when a pane's view is set.
    if (!jeSuisOffice2011 && c.monTypeVue == kVueNormale && maFenetre.LisTypeVue(O::kTypeVueFenetre) != kVueNormale)
        maFenetre.MetsTypeVue(kVueNormale);
}

void TexteurPowerPoint2008::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t)
{
    // 1.
    const std::int32_t p = EstEnFinDeBoite(debut, fin) ? debut - 1 : debut;
    // At the end of a box the position p steps back one byte, so that the piece looked up is the
    // one the box belongs to; from here on p, not debut, is the start.
    TexteMorceaux& morceaux = Morceaux();
    const MorceauTexte* m = morceaux.DonneMorceau(p);
    if (m == nullptr) return;
    // 2.
    const ContextePowerPoint& c = ContexteCourant();
    const int v = c.monTypeVue;
    const O forme = DonneFormeMorceau(*m, v);
    // 3.
    if (!jeSuisOffice2011 && maFenetre.LisTypeVue(O::kTypeVueFenetre) != v) maFenetre.MetsTypeVue(v);
    // 4.
    if (EstVueMasque(v)) {
        // A master has no slide to go to; setting the view is enough.
        maFenetre.MetsTypeVue(v);
    } else if (v == kVueDiapo || v == kVueNotes || v == kVuePlan) {
        ActivePanneau(maFenetre.Panneau(1));
        // The piece's slide is shown before its text is selected, since the selection is made in
        // the window.
        maFenetre.Vue().VaADiapo(m->DonneConteneur1());
    } else if (v == kVueNormale && c.monTypePanneau == kVueMasqueDiapos) {
        ActivePanneau(maFenetre.Panneau(1));
    } else if (v == kVueNormale) {
        ActivePanneau(maFenetre.Panneau(2));
        if (jeSuisOffice2011) maFenetre.MetsTypeVue(kVueNormale);
        maFenetre.Vue().VaADiapo(m->DonneConteneur1());
    }
    // 5.
    const std::int32_t o = morceaux.DonneDecalageDansMorceau(p);
    // Here the end is one past the last character, unlike in DonneCaracteresMorceau. At offset 4,
    // three characters give 5 and 8; an empty range gives 5 and 5, an insertion point.
    forme.CadreTexte().PlageTexte().SelectionneCaracteres(o + 1, o + (fin - p) + 1);
}

void TexteurPowerPoint2008::RemplaceMot(const UniChaine& texte)
{
    if (!jePeuxUtiliserLaSelection) {
        AvertisSelonPreference("Elvorin ne peut procéder au remplacement.",
                               "Une limitation dans cette version de PowerPoint 2008 empêche le remplacement. Pour "
                               "éliminer cette limitation, veuillez mettre à jour Microsoft Office 2008.",
                               "nePlusAlerterPP2008RemplDict");
        return;
    }
    // For the tools the state is read again just before writing, since the user may have moved the
    // selection since the last call. The corrector has placed its selection itself and writes
    // straight away.
    if (!jeTravaillePourLeCorrecteur) {
        InitPourOutils();
        if (!PeutTravailler(monContexteOutils, true) || mesMorceauxOutils == nullptr) return;
    }
    maSelection.PlageTexte().MetsTexte(texte.PreteCString(UniChaine::kCodageMacRoman));
}

void TexteurPowerPoint2008::RetablisSelectionFormes()
{
    // Works from the list built before the suspension, which tells what had been taken;
    // SynchronisePositions therefore calls it before building the new list.
    if (mesMorceauxCorrecteur == nullptr) return;
    maSelection.Deselectionne();
    const ContextePowerPoint& c = ContexteCourant();
    const int v = c.monTypeVue;
    maFenetre.MetsTypeVue(v);
    O conteneur;
    if (EstVueMasque(v)) {
        maFenetre.MetsTypeVue(v);
        conteneur = DonneMasque(v);
    } else if (v == kVueNormale && c.monTypePanneau == kVueMasqueDiapos) {
        ActivePanneau(maFenetre.Panneau(1));
        conteneur = DonneMasque(v);
    } else if (v == kVueNormale) {
        ActivePanneau(maFenetre.Panneau(2));
        maFenetre.Vue().VaADiapo(c.monNoDiapo);
        conteneur = maPresentation.Diapo(c.monNoDiapo);
    } else if (v == kVueNotes) {
        conteneur = maPresentation.Diapo(c.monNoDiapo).PageNotes();
    } else {
        ActivePanneau(maFenetre.Panneau(1));
        maFenetre.Vue().VaADiapo(c.monNoDiapo);
        conteneur = maPresentation.Diapo(c.monNoDiapo);
    }
    const Cellule* premiere = mesMorceauxCorrecteur->Debut;
    // The view has been restored by now; with no pieces, nothing is selected.
    if (premiere == nullptr) return;
    // One piece means one shape, found again by its index. Several pieces select all the shapes of
    // the container, as ConstruisListeCorrecteur takes a whole container for two shapes or more.
    if (premiere->suivant == nullptr)
        conteneur.Forme(static_cast<const MorceauTexte*>(premiere->donnee)->DonneConteneur2()).Selectionne();
    else
        conteneur.SelectionneFormes();
}

void TexteurPowerPoint2008::RetrouveDiapo()
{
    ContextePowerPoint& c = monContexteCorrecteur;
    // Nothing to search for without a recorded id, or when the slide at the recorded number still
    // bears it.
    if (c.monIdDiapo <= 0 || maPresentation.Diapo(c.monNoDiapo).LisEntier(O::kIdDiapo) == c.monIdDiapo) return;
    const long n = maPresentation.Compte(O::kDiapos);
    // The id follows a slide when others are added or removed, its number does not. If slide 4 is
    // recorded and a slide before it is deleted, the id is found at 3 and monNoDiapo becomes 3.
    for (long i = 1; i <= n; ++i) {
        const O diapo = maPresentation.Diapo(i);
        if (diapo.LisEntier(O::kIdDiapo) != c.monIdDiapo) continue;
        const long index = diapo.LisEntier(O::kIndexDiapo);
        // The loop's own position replaces an index that cannot be read.
        c.monNoDiapo = Borne(index >= 1 ? index : i);
        return;
    }
    // The slide is gone: the id is forgotten, so that no later call searches for it, and work
    // falls back to slide 1.
    c.monIdDiapo = 0;
    c.monNoDiapo = 1;
}

void TexteurPowerPoint2008::SynchronisePositions()
{
    // 1.
    monBesoinSynchro = true;
    // The need is noted above even when nothing more is done here; the rest is for the corrector,
    // and runs once for each suspension.
    if (!monPourCorrecteur) return;
    if (!jeDoisResynchroniser) return;
    // Cleared before the work, so that a call made while it runs does not start it a second time.
    jeDoisResynchroniser = false;
    // 2.
    MetsMode(true);
    LisEtat();
    ContextePowerPoint& c = monContexteCorrecteur;
    if (c.monTypeVue != maVueCourante) {
        maFenetre.MetsTypeVue(c.monTypeVue);
        // Suspends gives this view back to the 2011 program, so it has to follow each change made
        // here.
        maVueCourante = c.monTypeVue;
    }
    // 3.
    if (c.monTypeSelection == 3)
        SelectionneIntervalle(0, 0, -1);
    else if (c.monTypeSelection == 2)
        RetablisSelectionFormes();
    else if (c.monTypeSelection == 0)
        maSelection.Deselectionne();
    // 4.
    const std::int32_t n = Borne(maPresentation.Compte(O::kDiapos));
    // Done before the list is built, because the building starts from monNoDiapo.
    if (n != c.monNbDiapos) {
        RetrouveDiapo();
        c.monNbDiapos = n;
    }
    // 5.
    ConstruisListeCorrecteur();
    // Measured on the new list; the length of the old one no longer holds.
    c.maFinDocument = Morceaux().LongueurTotale();
    maFinDocument = c.maFinDocument;
}

void TexteurPowerPoint2008::Suspends()
{
    AgentTexteur::Suspends();
    // Arms the next SynchronisePositions, which does nothing beyond noting the need until this is
    // set.
    jeDoisResynchroniser = true;
    if (jeSuisOffice2011) maFenetre.MetsTypeVue(maVueCourante);
}

// ---- Before a command

void TexteurPowerPoint2008::MetsAlerteSelonPreference(AlerteSelonPreference alerte)
{
    // Installing an empty function brings back the ordinary alert.
    AlerteInstallee() = std::move(alerte);
}

bool TexteurPowerPoint2008::PeutAppeler()
{
    // Each refusal shows its own message, so callers just return. A running slide show is refused
    // even when a document is open.
    if (monApplication.Compte(O::kPresentations) == 0) {
        Avertis("Il n’y a pas de document ouvert dans PowerPoint.");
        return false;
    }
    if (monApplication.Compte(O::kFenetresDiaporama) > 0) {
        Avertis("L’affichage «Diaporama» ne permet pas d’appeler Elvorin.");
        return false;
    }
    return true;
}

// True means refused, the opposite sense of PeutAppeler. It reads the current mode, so the mode
// must be set before the call.
bool TexteurPowerPoint2008::VerifieAffichage()
{
    const int vue = maFenetre.LisTypeVue(O::kTypeVueFenetre);
    const int panneau = maFenetre.PanneauActif().LisTypeVue(O::kTypeVuePanneau);
    if (vue == kVueTrieuse) {
        Avertis("L’affichage «Trieuse de diapositives» ne permet pas d’appeler Elvorin.");
        return true;
    }
    if (vue != kVueNormale) return false;
    if (panneau == kVueNotes) {
        // Even after «Oui» the answer is a refusal: the view is changed, and the user calls the
        // command again from there.
        if (Avertis("Cet outil ne peut pas être appelé de ce panneau. Voulez-vous passer en affichage «Commentaires»?",
                    TypesDialogue::kSorteOuiNon) == TypesDialogue::kBoutonOui)
            maFenetre.MetsTypeVue(kVueNotes);
        return true;
    }
    // The outline pane is closed to the tools only; the corrector can work on the slide it shows.
    if (panneau == kVuePlan && !jeTravaillePourLeCorrecteur) {
        Avertis("Cet outil ne peut pas être appelé du panneau «Plan».");
        return true;
    }
    if (panneau == kVueApercu || panneau == kVueMiniatures) {
        Avertis("Cet outil ne peut pas être appelé de ce panneau.");
        return true;
    }
    return false;
}

bool TexteurPowerPoint2008::PeutAppelerCorrecteur()
{
    MetsMode(true);
    if (!PeutAppeler()) return false;
    const int vue = maFenetre.LisTypeVue(O::kTypeVueFenetre);
    if (VueAccepteCorrection(vue, maFenetre.PanneauActif().LisTypeVue(O::kTypeVuePanneau))) return true;
    // Called for its message alone; the refusal is already decided, so its answer is not used.
    VerifieAffichage();
    return false;
}

bool TexteurPowerPoint2008::PeutAppelerOutils()
{
    MetsMode(false);
    // The view is checked only if the first test passes, so that the user gets one message and not
    // two.
    return PeutAppeler() && !VerifieAffichage();
}

// ---- The document

bool TexteurPowerPoint2008::DocEstMort()
{
    // More than a question: the first window bearing the document's name is brought to the front.
    // The document counts as alive only if the active window then bears that name; with no such
    // window it is dead.
    const long n = monApplication.Compte(O::kFenetresDocument);
    for (long i = 1; i <= n; ++i) {
        const O fenetre = monApplication.FenetreDocument(i);
        if (fenetre.LisTexte(O::kNom) != monNomDocument) continue;
        fenetre.Selectionne();
        return monApplication.FenetreActive().LisTexte(O::kNom) != monNomDocument;
    }
    return true;
}

void TexteurPowerPoint2008::RetourneAuTexteur()
{
    if (monAdresse == nullptr) return;
    try {
        // A fresh address is made from the process number for this one event, the standard
        // activate event, which brings the program to the front.
        StAEDescriptor adresse;
        UtilAE::CreeAdresseClient(monPSN, adresse);
        UtilAE::EnvoieEvenementSimple(adresse, AEDesc(), plat::CodeQuatreCar("actv"), plat::CodeQuatreCar("misc"));
    } catch (...) {
        // The program keeps whatever focus it has.
    }
}
