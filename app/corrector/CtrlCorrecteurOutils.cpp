// The tools the corrector opens on its text: the guides, the dictionaries,
// the settings window and the detailed analysis of the current sentence,
// with the text they open on.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FenAnaDet.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/Tooltip.h"
#include "connectors/text/TexteOutils.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/parse/TableInfoPrismes.h"
#include "guides/ArticleGuideCommande.h"

namespace {

using MotResultat = InterfaceAnalexAbs::MotResultat;

// The value the corrector gives the guides with an article.
constexpr int kValeurGuides = 4;

// Both ends are included. The same test serves for a prism's article and for a link clicked in the
// tooltip.
bool EstArticleGuide(int article)
{
    return article >= kPremierArticleGuidePrisme && article <= kDernierArticleGuidePrisme;
}

// The text cut to the tools' length.
UniChaine Coupe(const UniChaine& texte)
{
    const std::u16string_view v = texte.Vue();
    // The length is counted in UTF-16 units, and a text of exactly the limit is returned whole.
    if (static_cast<std::int32_t>(v.size()) <= CtrlCorrecteur::kLongueurTexteOutils) return texte;
    return UniChaine(v.data(), CtrlCorrecteur::kLongueurTexteOutils);
}

// The reading of the word at the token in the current analysis: its item,
// null when the sentence is not displayable or the item is merged.
const Affiche* LectureDe(const Affichage* a, std::int16_t jeton)
{
    if (a == nullptr || !a->EstAffichable() || jeton < 0 || jeton >= a->monNbJetons) return nullptr;
    const Affiche* item = a->DonneAffiche(a->monAnalyseCourante, jeton);
    return item != nullptr && !item->EstFusionne() ? item : nullptr;
}

std::int32_t NoMotDe(const Affiche* item)
{
    if (item == nullptr) return 0;
    // The low 22 bits hold the magnitude and bit 22 the sign: 0x000005 gives 5 and 0x400005 gives
    // -5. Higher bits are ignored.
    const auto magnitude = static_cast<std::int32_t>(item->monInfo.mots[0] & 0x3FFFFF);
    return (item->monInfo.mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
}

int CategorieDe(const Affiche* item)
{
    // Takes the eight bits from 21 to 28: a value of 0x600000 gives 3. Without a reading the
    // answer is 0.
    return item != nullptr ? static_cast<int>((item->monInfo.mots[1] >> 21) & 0xFF) : 0;
}

// A result record for the word at the token with the text (null without
// a dictionary interface or a text).
MotResultat* CreeResultat(InterfaceAnalex* analex, const Affichage* a, std::int16_t jeton, const UniChaine& texte)
{
    // The caller owns the record. With no usable reading of the word it is still created, with
    // number and category 0, from the text alone.
    if (analex == nullptr || texte.EstVide()) return nullptr;
    const Affiche* item = LectureDe(a, jeton);
    // Held in a local variable so that the pointer passed below stays valid during the call.
    const std::string octets = texte.PreteCString(UniChaine::kCodageMacRoman);
    return analex->CreeMotResultatTexte(NoMotDe(item), octets.c_str(), static_cast<int>(octets.size()),
                                        CategorieDe(item));
}

}  // namespace

void CtrlCorrecteur::DonneTexteOutils(UniChaine& texte, MotResultat** resultat)
{
    // Both results are cleared first, so each early return leaves an empty text and a null record.
    texte = UniChaine();
    if (resultat != nullptr) *resultat = nullptr;
    // Text taken from a detailed tooltip has priority over the selection in the window. It gets no
    // record, since it is not tied to a word of the sentence.
    if (monTooltip != nullptr && monTooltip->EstMontre() && (monTooltip->mesDrapeaux & (2 | 4 | 8)) != 0) {
        UniChaine propre;
        if (monTooltip->DonneTexteOutils(propre)) {
            texte = Coupe(propre);
            return;
        }
    }
    if (maFenetre == nullptr) return;
    Affichage* a = nullptr;
    std::int16_t jeton = -1;
    if (jAiUneDetectionCourante) {
        {
            // The inner block ends the guard once the text is read.
            GardeFenetre garde(*this);
            maFenetre->DonneTexteSelectionne(texte);
        }
        a = DonneAffichageCourant();
        jeton = monJetonCourant;
    } else if (jeSelectionneLeTexte) {
        std::int32_t s = 0;
        std::int32_t e = 0;
        UniChaine contexte;
        std::int32_t origine = 0;
        {
            GardeFenetre garde(*this);
            maFenetre->DonneSelection(s, e);
            // The selection can come back with its ends reversed; the offsets below need the
            // smaller one first.
            if (e < s) std::swap(s, e);
            if (s == e) {
                const std::int32_t longueur = maFenetre->DonneLongueurTexte();
                // With a caret there is no selected text, so some text around it is read to find
                // the word it touches. origine remembers where this extract begins, and both ends
                // are kept inside the text.
                origine = std::max(s - kContexteMotCurseur, 0);
                maFenetre->DonneTexte(origine, std::min(e + kContexteMotCurseur, longueur), contexte);
            } else {
                origine = s;
                maFenetre->DonneTexteSelectionne(contexte);
            }
        }
        const std::u16string_view v = contexte.Vue();
        std::int32_t d = 0;
        std::int32_t f = static_cast<std::int32_t>(v.size());
        // The offsets found are relative to the extract, not to the text, hence s - origine going
        // in and origine + d coming out.
        const bool trouve =
            s == e ? TexteOutils::TrouveMotAutour(v, s - origine, d, f) : TexteOutils::RogneSelection(v, d, f);
        if (trouve) {
            texte = UniChaine(v.data() + d, f - d);
            // Shows the user which word is being looked up: in an extract starting at 100, a word
            // found at 7 to 12 selects 107 to 112 as a free range.
            SelectionnePlage(origine + d, origine + f, true, true, true, true, false);
            // Looked up after the selection, which settles a pending edit first.
            a = TrouveAffichage(origine + d);
            if (a != nullptr) jeton = a->DonneJetonAPosition(origine + d);
        }
    }
    // Cut before the record is created, so that the text and the record describe the same word.
    texte = Coupe(texte);
    if (resultat != nullptr) *resultat = CreeResultat(monInterfaceAnalex, a, jeton, texte);
}

void CtrlCorrecteur::OuvreGuides(std::uint8_t commande)
{
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    if (appli == nullptr) return;
    // A guide asked for by command ignores the prism and the selection.
    if (commande != 0) {
        appli->OuvreGuidesArticle(DonneArticleGuideDeCommande(commande), kValeurGuides, UniChaine());
        return;
    }
    const std::uint16_t prisme = DonnePrismeAffiche(DonnePrismeCourant());
    // The etymology's chosen language has no guide article until the
    // etymology data give one: the prism's own stands.
    const int article = DonneArticleGuidePrisme(prisme);
    bool focusPrismes = false;
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        focusPrismes = maFenetre->FocusEstDansPanneauPrisme();
    }
    // Keyboard focus decides what the user is asking about: in the prism panel, the prism's
    // article comes before the one of the detection.
    if (focusPrismes && EstArticleGuide(article)) {
        appli->OuvreGuidesArticle(article, kValeurGuides, UniChaine());
    } else if ((mesCommandesActives & kCmdArticleGuide) != 0 && monArticleGuide != 0) {
        appli->OuvreGuidesArticle(monArticleGuide, kValeurGuides, UniChaine());
    } else if (!jAiUneDetectionCourante || !EstArticleGuide(article)) {
        UniChaine texte;
        DonneTexteOutils(texte, nullptr);
        if (texte.EstVide())
            appli->OuvreGuidesArticle(0, kValeurGuides, UniChaine());
        else
            appli->OuvreGuidesTexte(0, texte);
    } else {
        // Reached with a current detection that has no article of its own, so the prism's article
        // serves.
        appli->OuvreGuidesArticle(article, kValeurGuides, UniChaine());
    }
}

void CtrlCorrecteur::OuvreDictionnaires(std::uint8_t dictionnaire)
{
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    if (appli == nullptr) return;
    const std::uint16_t prisme = DonnePrismeCourant();
    bool focusPrismes = false;
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        focusPrismes = maFenetre->FocusEstDansPanneauPrisme();
    }
    UniChaine texte;
    const MotResultat* resultat = nullptr;
    // Two kinds of records end up in resultat: those borrowed from the table, which must not be
    // freed, and the one created here, which this pointer frees after the dictionaries have been
    // opened.
    std::unique_ptr<MotResultat> possede;
    // The word chosen in the panel is looked up only if it is the single one; with several, the
    // selected text is used instead.
    if (prisme == kPrismeMotsRecurrents && mesMotsChoisis.size() == 1 && focusPrismes) {
        if (!maTableResultats.Contient(*mesMotsChoisis.begin(), &resultat)) resultat = nullptr;
    } else if (prisme == kPrismeEtymologie && mesLanguesChoisies.size() == 1 && focusPrismes) {
        UniChaine nom;
        // The name of the chosen language becomes the text to look up, and no record goes with it.
        if (mesNomsLangues.Contient(*mesLanguesChoisies.begin(), &nom)) texte = nom;
    } else {
        MotResultat* r = nullptr;
        DonneTexteOutils(texte, &r);
        possede.reset(r);
        resultat = r;
        // Replaces 0 alone: a dictionary chosen explicitly is kept, and so is 0 when a language
        // name is looked up.
        if (prisme == kPrismeEtymologie && dictionnaire == 0) dictionnaire = 9;
    }
    if (!PrepareTexteurPourOutils(*appli)) return;
    appli->OuvreDictionnairesSurMot(dictionnaire, texte, monTexteur, resultat, 0, 0);
}

bool CtrlCorrecteur::PrepareTexteurPourOutils(IAppliCorrecteur& appli)
{
    // Having no connected text counts as success, so the dictionaries can still open.
    if (monTexteur == nullptr) return true;
    try {
        monTexteur->InitPourOutils();
    } catch (...) {
        appli.AfficheCommandeEchouee();
        return false;
    }
    return true;
}

void CtrlCorrecteur::OuvreReglages()
{
    const InfoPrisme* info = DonneInfoPrisme(DonnePrismeCourant());
    int panneau = info != nullptr ? info->groupeReglages : 0;
    bool focusPrismes = false;
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        focusPrismes = maFenetre->FocusEstDansPanneauPrisme();
    }
    // The prism's settings are opened only from its panel; elsewhere the panel comes from the
    // current detection, provided the settings command is active. 0 remains when neither applies.
    if (!focusPrismes || panneau == 0) {
        panneau = 0;
        const Affichage* a = DonneAffichageCourant();
        if (jAiUneDetectionCourante && a != nullptr && (mesCommandesActives & kCmdReglages) != 0)
            panneau = a->DonneSorteDetection(monJetonCourant);
    }
    if (IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance(); appli != nullptr) appli->PrepareMoteur(panneau);
}

void CtrlCorrecteur::CliqueLienTooltip(std::uint16_t lien)
{
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    // The three links follow one another and index the table below: 133 gives dictionary 1, 134
    // gives 4 and 135 gives 13.
    if (lien >= 133 && lien <= 135) {
        if (monTooltip == nullptr) return;
        monTooltip->resteOuvert = false;
        const Affichage* a = monTooltip->monAffichage;
        const std::int16_t jeton = monTooltip->monNoDetection;
        UniChaine mot;
        if (a != nullptr && jeton >= 0) {
            std::int32_t n = 0;
            // The corrected word arrives in an array that belongs to this method; it is freed when
            // the block ends, after being copied with its length n.
            std::unique_ptr<char[]> corrige(a->DonneTexteCorrigeMot(jeton, &n));
            if (corrige != nullptr) mot = UniChaine(corrige.get(), UniChaine::kCodageMacRoman, n);
        }
        // An empty word gives a null record. Otherwise the record is owned here and lent to the
        // call below.
        std::unique_ptr<MotResultat> resultat(CreeResultat(monInterfaceAnalex, a, jeton, mot));
        static constexpr int kDictionnaires[] = {1, 4, 13};
        if (appli != nullptr)
            appli->OuvreDictionnairesSurMot(kDictionnaires[lien - 133], mot, monTexteur, resultat.get(), 0, 0);
    } else if (EstArticleGuide(lien)) {
        if (monTooltip != nullptr) monTooltip->resteOuvert = false;
        if (appli != nullptr) appli->OuvreGuidesArticle(lien, kValeurGuides, UniChaine());
    }
}

// ---- The detailed analysis

std::int32_t CtrlCorrecteur::DonneNbRangeesMot(const Affichage* a, std::int16_t jeton) const
{
    if (a == nullptr || !a->EstAffichable() || jeton < 0 || jeton >= a->monNbJetons) return 1;
    const Affiche* item = a->DonneAffiche(a->monAnalyseCourante, jeton);
    // A merged item takes one row for each word it joins, so 3 merged words take 3 rows. All other
    // cases count as one row, including tokens outside the sentence.
    if (item != nullptr && item->EstFusionne() && item->monNbMotsFusionnes > 1) return item->monNbMotsFusionnes;
    return 1;
}

void CtrlCorrecteur::MontreAnalyseDetaillee()
{
    if (maFenAnaDet == nullptr) {
        if (maFenetre == nullptr) return;
        {
            GardeFenetre garde(*this);
            // The window is created at the first request and then kept in the member, which takes
            // over its ownership.
            maFenAnaDet = maFenetre->CreeFenAnaDet().release();
        }
        if (maFenAnaDet == nullptr) return;
        maFenAnaDet->AssocieControleur(this);
    } else if (maFenAnaDet->EstVisible()) {
        maFenAnaDet->Montre();
        return;
    }
    jAfficheAnalyseDetaillee = true;
    // The content comes first, then the selection of its rows, and the window is shown last, so
    // that it appears complete.
    AfficheAnalyseDetaillee(false);
    PositionneAnalyseDetaillee();
    maFenAnaDet->Montre();
}

void CtrlCorrecteur::PositionneAnalyseDetaillee()
{
    if (maFenAnaDet == nullptr) return;
    ValideEditionEnCours();
    const Affichage* a = DonneAffichageCourant();
    if (!jAiUneDetectionCourante || a == nullptr || !a->EstAffichable() || monJetonCourant < 0 ||
        monJetonCourant >= a->monNbJetons) {
        // With no current word in this sentence, no row may stay selected from an earlier
        // position.
        maFenAnaDet->EnleveSelection();
        return;
    }
    std::int16_t premier = monJetonCourant;
    std::int16_t dernier = monJetonCourant;
    a->DonnePlageMot(monJetonCourant, premier, dernier);
    std::int32_t rangees = 0;
    // Starting from -1 makes the first step land on the first word. The rows of the words before
    // the current one add up to its first row: words of 1 and 3 rows place the third word at row
    // 4.
    std::int16_t jeton = -1;
    while (a->MotSuivant(jeton, false) && jeton < premier) rangees += DonneNbRangeesMot(a, jeton);
    maFenAnaDet->SelectionneRangees(rangees, DonneNbRangeesMot(a, premier));
}

void CtrlCorrecteur::AnalyseVoisine(std::int16_t n)
{
    if (monNbAffichages <= 0 || monAnalyseDetailleeEstVide) return;
    const Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return;
    const std::int16_t analyse = a->DonneAnalyseVisible(n);
    // Avoids recomputing and redrawing the whole text when the requested analysis is already the
    // current one.
    if (analyse == a->monAnalyseCourante) return;
    ChangeAnalyse(analyse, true);
    if (jAiUneDetectionCourante)
        SelectionneDetection(monJetonCourant, false, false, true, false, maDetectionEstDePhrase);
}

void CtrlCorrecteur::CliqueLigneAnalyse(long ligne)
{
    if (monNbAffichages <= 0 || monAnalyseDetailleeEstVide) return;
    const Affichage* a = DonneAffichageCourant();
    if (a == nullptr || !a->EstAffichable()) return;
    ValideEditionEnCours();
    // Read again because settling the edit can change the current sentence, which would leave the
    // earlier pointer out of date.
    a = DonneAffichageCourant();
    if (a == nullptr || !a->EstAffichable()) return;
    std::int32_t rangees = 0;
    std::int16_t jeton = -1;
    while (a->MotSuivant(jeton, false)) {
        const std::int32_t n = DonneNbRangeesMot(a, jeton);
        // The reverse of PositionneAnalyseDetaillee: with words of 1, 3 and 1 rows, rows 1 to 3
        // belong to the second word. A row past the last word selects nothing.
        if (ligne < rangees + n) {
            std::int16_t premier = monJetonCourant;
            std::int16_t dernier = monJetonCourant;
            if (monJetonCourant >= 0) a->DonnePlageMot(monJetonCourant, premier, dernier);
            // The word already current is not selected again, which leaves its tooltip as it is.
            if (!jAiUneDetectionCourante || maDetectionEstDePhrase || premier != jeton)
                SelectionneDetection(jeton, true, true, true, false, false);
            return;
        }
        rangees += n;
    }
}

void CtrlCorrecteur::ImprimeArbres(bool toutes)
{
    ValideEditionEnCours();
    Affichage* a = DonneAffichageCourant();
    if (toutes && !monAnalyseDetailleeEstVide && a != nullptr && a->EstAffichable()) {
        std::int16_t visible = 0;
        std::int16_t nombre = 0;
        a->DonneAnalysesVisibles(visible, nombre);
        // Printing goes through the analyses by making each one current in turn, so the one in use
        // is kept here and restored at the end.
        const std::int16_t avant = a->monAnalyseCourante;
        for (std::int16_t i = 0; i < nombre; ++i) {
            ChangeAnalyse(a->DonneAnalyseVisible(i), false);
            AfficheAnalyseDetaillee(true);
        }
        ChangeAnalyse(avant, true);
        return;
    }
    AfficheAnalyseDetaillee(true);
}

bool CtrlCorrecteur::ExecuteCommandeOutil(std::uint32_t commande, bool depuisMenu)
{
    // The answer says whether the command belongs to these tools, not whether it succeeded:
    // OuvreReglages or OuvreGuides may do nothing and the result is still true.
    switch (commande) {
        case kCmdAjouter:
        case kCmdAjouterBis: AjouteAuDicoPerso(depuisMenu); return true;
        case kCmdReglagesBis:
        case kCmdReglages: OuvreReglages(); return true;
        case kCmdArticleGuide: OuvreArticleGuide(); return true;
        case kCmdDictionnaires: OuvreDictionnaires(0); return true;
        case kCmdGuides: OuvreGuides(0); return true;
        case kCmdAnalyseDetaillee: MontreAnalyseDetaillee(); return true;
        default: return false;
    }
}
