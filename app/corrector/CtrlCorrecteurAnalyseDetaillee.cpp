// The detailed analysis of the current sentence with its counts, the guide
// article of the current detection, the rule links of the details panel,
// the dictionaries on the tooltip's word and the words added to the
// personal dictionary.

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FenAnaDet.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/sStats.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/IterListe.h"
#include "base/styled/oSTstream.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/ServicesArticles.h"
#include "guides/TypeLienGuide.h"

namespace {

// "%d mot" and its like: the number, the word, "s" above 1.
UniChaine Compte(std::int32_t n, const char* motUtf8)
{
    // The plural is made by adding "s" to the whole text, so the word passed in must form its
    // plural that way. 0 and 1 stay singular: 1 gives "1 mot", 3 gives "3 mots".
    std::string t = std::to_string(n) + " " + motUtf8;
    if (n > 1) t += "s";
    return UniChaine(t, UniChaine::kCodageUTF8);
}

// The category of the reading of the token in the current analysis (0 when
// the sentence is not displayable), and the word's two 2-bit attributes.
int CategorieJeton(const Affichage* a, std::int16_t jeton, int* attribut1 = nullptr, int* attribut2 = nullptr)
{
    // Both outputs are cleared before the tests below, so a caller that gets 0 from an early
    // return also reads 0 in the two attributes.
    if (attribut1 != nullptr) *attribut1 = 0;
    if (attribut2 != nullptr) *attribut2 = 0;
    if (a == nullptr || !a->EstAffichable() || jeton < 0 || jeton >= a->monNbJetons) return 0;
    const Affiche* item = a->DonneAffiche(a->monAnalyseCourante, jeton);
    // A merged item counts like an absent one: category 0, attributes 0.
    if (item == nullptr || item->EstFusionne()) return 0;
    // One 32-bit word packs the three values: bits 3-4 the first attribute, bits 5-6 the second,
    // bits 21-28 the category. With 0x00A00028 they are 1, 1 and 5. The mask 0xFF also keeps out
    // bit 29, a flag of its own in the same word that LectureNonComptee tests.
    const std::uint32_t m = item->monInfo.mots[1];
    if (attribut1 != nullptr) *attribut1 = static_cast<int>((m >> 3) & 3u);
    if (attribut2 != nullptr) *attribut2 = static_cast<int>((m >> 5) & 3u);
    return static_cast<int>((m >> 21) & 0xFF);
}

}  // namespace

// Fills the window with the current sentence, then its counts, and ends in one of two ways: on
// screen it shows the rank of the analysis, for printing it sets a title and prints. The rank must
// be known before either ending, so it is read along with the words.
void CtrlCorrecteur::AfficheAnalyseDetaillee(bool imprimer)
{
    if (maFenAnaDet == nullptr) return;
    oSTstream flux(0);
    Affichage* a = DonneAffichageCourant();
    std::int16_t rang = 0;
    std::int16_t nombre = 0;
    if (a == nullptr) {
        flux.Ecris("\rAucune phrase analysée.\r"_mr);
        // The flag goes with the placeholder text, so that a window showing just this message is
        // known to hold no analysis.
        monAnalyseDetailleeEstVide = true;
        maFenAnaDet->DesactiveImpression();
    } else {
        // DecrisMots both writes the words to the stream and tells whether there was something to
        // write; the flag is the reverse of its answer.
        monAnalyseDetailleeEstVide = !a->DecrisMots(flux);
        a->DonneAnalysesVisibles(rang, nombre);
        // The rank comes counted from 0 and is shown from 1: the first of 3 analyses comes as 0
        // and is passed on as 1. With no visible analysis it is not raised, which avoids a "1 of
        // 0".
        if (nombre > 0) ++rang;
        maFenAnaDet->ActiveImpression();
    }
    maFenAnaDet->AfficheResultats(flux, imprimer);
    AfficheStatsPhrase(imprimer);
    // On screen the rank goes to the window's own display and nothing more is done. The title
    // below is for paper, where the rank is written into the text instead.
    if (!imprimer) {
        maFenAnaDet->AfficheNoEtNbDAnalyses(rang, nombre);
        return;
    }
    if (a != nullptr) {
        oSTstream titre(0);
        // The sentence is cut out by its length, without relying on a final zero after it in
        // monTexte. A null text or a length of 0 gives an empty title line.
        const std::string texte = a->monTexte != nullptr && a->maLongueur > 0
                                      ? std::string(a->monTexte, static_cast<std::size_t>(a->maLongueur))
                                      : std::string();
        titre.Ecris(texte.c_str());
        // The rank is printed when there is a choice of analyses: the second of 3 adds a line "(
        // Analyse 2 de 3 )", a single analysis adds nothing.
        if (nombre > 1) titre.Ecris("\r( Analyse ").Ecris(rang).Ecris(" de ").Ecris(nombre).Ecris(" )");
        // The bytes are copied with their length, so the controller keeps its own title after the
        // local stream is gone.
        monTitreImpression.assign(titre.DonneOctets(), static_cast<std::size_t>(titre.DonneLongueurTexte()));
        maFenAnaDet->MetsTitreImpression(titre);
    }
    maFenAnaDet->ImprimeArbreCourant();
}

void CtrlCorrecteur::AfficheStatsPhrase(bool imprimer)
{
    if (maFenAnaDet == nullptr) return;
    // Without a current sentence the four strings stay empty, and the window is still called with
    // them.
    UniChaine mots;
    UniChaine erreurs;
    UniChaine alertes;
    UniChaine ambiguites;
    if (Affichage* a = DonneAffichageCourant(); a != nullptr) {
        // The counts go into a fresh local record, so mesStats, from which RemplisTitresListe
        // takes its numbers, is not disturbed.
        sStats stats;
        CompteStatistiquesPhrase(a, *monCurseurAffichage, true, stats);
        mots = Compte(stats.nbMots, "mot");
        erreurs = Compte(stats.nbErreursNC, "erreur");
        alertes = Compte(stats.nbAlertes, "alerte");
        ambiguites = Compte(stats.nbAmbig, "ambigüité");
    }
    // Compte builds its strings in UTF-8, while the window is given Mac Roman; the accented
    // "ambigüité" makes the conversion necessary.
    maFenAnaDet->AfficheStatistiques(mots.PreteCString(UniChaine::kCodageMacRoman),
                                     erreurs.PreteCString(UniChaine::kCodageMacRoman),
                                     alertes.PreteCString(UniChaine::kCodageMacRoman),
                                     ambiguites.PreteCString(UniChaine::kCodageMacRoman), imprimer);
}

void CtrlCorrecteur::CommandeDictionnaires(int code)
{
    // The test must come before the narrowing to 8 bits, which would turn 256 into 0 and open with
    // another code than the one asked for.
    if (code < 0 || code > 255) return;
    OuvreDictionnaires(static_cast<std::uint8_t>(code));
}

void CtrlCorrecteur::OuvreGuidesArticle(int article)
{
    if (IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance(); appli != nullptr)
        appli->OuvreGuidesArticle(article, -1, UniChaine());
}

// Gives the same numbering as the detailed analysis window: the rank from 1, and 0 of 0 when there
// is no current sentence.
void CtrlCorrecteur::DonneNoEtNbAnalyses(std::int16_t& no, std::int16_t& nb)
{
    no = 0;
    nb = 0;
    const Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return;
    a->DonneAnalysesVisibles(no, nb);
    if (nb > 0) ++no;
}

void CtrlCorrecteur::EcrisTabulations(oSTstream* flux, bool premiere)
{
    // The two tab counts are asked of the tooltip once, then kept until jeDoisCalculerTabulations
    // is raised again. Without a tooltip the flag stays up, so the request is made at a later
    // call, and the counts held so far serve meanwhile.
    if (jeDoisCalculerTabulations && monTooltip != nullptr) {
        monTooltip->DonneTabulations(monNbTabulations1, monNbTabulations2);
        jeDoisCalculerTabulations = false;
    }
    // Tested after the counts are refreshed, so a call with a null stream still brings them up to
    // date.
    if (flux == nullptr) return;
    const std::int16_t n = premiere ? monNbTabulations1 : monNbTabulations2;
    for (std::int16_t i = 0; i < n; ++i) flux->Ecris("\t");
}

// The window is hidden and kept: maFenAnaDet stays set, and AfficheAnalyseDetaillee can still fill
// it.
void CtrlCorrecteur::FermeAnalyseDetaillee()
{
    if (maFenAnaDet == nullptr) return;
    maFenAnaDet->Cache();
    jAfficheAnalyseDetaillee = false;
}

UniChaine CtrlCorrecteur::DonneTitreArticle() const
{
    // monArticleGuide is set by CalculeMasque, so the title follows the detection that was current
    // when the commands were last computed. 0 stands for no article and gives the general title.
    if (monArticleGuide == 0) return UniChaine("Article de guide", UniChaine::kCodageUTF8);
    std::string titre;
    if (ServicesGuides* guides = DonneServicesGuides(); guides != nullptr)
        titre = guides->DonneTitreArticlePourRegle(monArticleGuide);
    // The spaces inside the quotation marks are non-breaking, so a mark cannot be parted from the
    // title at a line end. Without the guides service the title between the marks is empty.
    return UniChaine("Article «\u00A0" + titre + "\u00A0»", UniChaine::kCodageUTF8);
}

void CtrlCorrecteur::OuvreArticleGuide()
{
    if (IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance(); appli != nullptr)
        appli->OuvreGuidesArticle(monArticleGuide, 4, UniChaine());
}

// The answer tells whether the link was a rule link, not whether an article was opened: it stays
// true when there is no application object to open one.
bool CtrlCorrecteur::SuisLienRegle(const UniChaine& lien)
{
    int regle = 0;
    if (DonneTypeLien(lien.Vue(), &regle) != kLienRegle) return false;
    // Starting from the "no article" value lets a missing guides service and a rule without an
    // article take the same path: the guides are opened with article 0.
    int article = kAucunArticleRegle;
    if (ServicesGuides* guides = DonneServicesGuides(); guides != nullptr)
        article = guides->DonneIndexGuidePourRegle(regle);
    if (IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance(); appli != nullptr)
        appli->OuvreGuidesArticle(article == kAucunArticleRegle ? 0 : article, 1, UniChaine());
    return true;
}

void CtrlCorrecteur::OuvreDictionnairesSurBulle()
{
    if (monTooltip == nullptr) return;
    const UniChaine mot = monTooltip->DonneMot();
    if (mot.EstVide()) return;
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    if (appli == nullptr) return;
    // The preparation comes before monTexteur is handed over, and its refusal stops the command
    // with nothing opened.
    if (!PrepareTexteurPourOutils(*appli)) return;
    appli->OuvreDictionnairesSurMot(1, mot, monTexteur, nullptr, -1, 0);
}

// Two paths: a list selection of two or more goes as one import text, otherwise the current word
// goes alone with its category and attributes. A call from the menu takes the single-word path
// even with several lines selected.
void CtrlCorrecteur::AjouteAuDicoPerso(bool depuisMenu)
{
    // A pending edit is settled first, because the word and the selection are read from the text
    // just after.
    ValideEditionEnCours();
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    if (appli == nullptr) return;
    if (!depuisMenu && maSelectionMultiple.size() >= 2) {
        // The same call with an empty word serves below when there is no word to add. Here it
        // comes before the import, and is made even if the loop then collects nothing.
        appli->AjouteMotAuDicoPerso("", 0, 0, 0, 0, 4, 0);
        std::string import;
        // Entries are told apart by word and label together: the same spelling under two
        // categories gives two lines, under one category a single line.
        std::set<std::pair<std::string, std::string>> vus;
        for (Souligne* s : maSelectionMultiple) {
            const Affichage* a = s != nullptr ? s->DonneAffichage() : nullptr;
            if (a == nullptr) continue;
            const std::int16_t t = s->DonneIndex();
            // CalculeMasque uses the same test to enable the command for a selection, so in a
            // mixed selection the other detections are passed over.
            if (!a->ADetectionMarquee(t) && !a->ADetection320Ou353(t)) continue;
            if (GroupeCas g = GroupeDe(s);
                g != mesCasIdentiques.end() && g->second.size() >= 2 && *g->second.begin() != s)
                continue;
            std::int32_t n = 0;
            // The pointer takes ownership of the text, which must therefore come from new[]; each
            // "continue" below then frees it.
            std::unique_ptr<char[]> original(a->DonneTexteOriginalMot(t, &n));
            if (original == nullptr || n <= 0) continue;
            std::string mot(original.get(), static_cast<std::size_t>(n));
            const char* etiquette = DonneEtiquetteCategorie(CategorieJeton(a, t), 1);
            std::string libelle = etiquette != nullptr ? etiquette : "";
            // The insertion answers false for a pair already seen. A new pair becomes one line:
            // the word, a tab, the label, a carriage return; a null label leaves the part after
            // the tab empty.
            if (!vus.insert({mot, libelle}).second) continue;
            import += mot + '\t' + libelle + '\r';
        }
        if (!import.empty()) appli->ImporteDansDicoPerso(import);
        return;
    }
    UniChaine texte;
    DonneTexteOutils(texte, nullptr);
    Affichage* a = DonneAffichageCourant();
    if (a == nullptr || texte.EstVide()) {
        appli->AjouteMotAuDicoPerso("", 0, 0, 0, 0, 4, 0);
        return;
    }
    ActualiseCommandes();
    std::string mot = texte.PreteCString(UniChaine::kCodageMacRoman);
    // The cut is made after the conversion to Mac Roman, where a character is one byte, so it
    // cannot split one. Cutting UTF-8 bytes could.
    if (mot.size() > static_cast<std::size_t>(kLongueurTexteOutils)) mot.resize(kLongueurTexteOutils);
    const std::int16_t t = a->DonneJetonAPosition(maSelectionDebut);
    int mode = 1;
    // The mode tells where the call comes from: 1 outside the menu, 2 from the menu on a marked
    // current detection, 0 from the menu on another word.
    if (depuisMenu) mode = jAiUneDetectionCourante && a->ADetectionMarquee(t) ? 2 : 0;
    int attribut1 = 0;
    int attribut2 = 0;
    const int categorie = CategorieJeton(a, t, &attribut1, &attribut2);
    appli->AjouteMotAuDicoPerso(mot.c_str(), mode, categorie, attribut1, attribut2, 0, 0);
}
