/*
 * Turns a text into one article, then turns the article's links into states of other works.
 * ChangeMot and RestaureEtat only store the text and raise monCalculRequis; CalculeResultats
 * builds the generator, and from it the article. TraiteLien splits a link into a kind and its
 * fields, fills a state of the target work on the stack and passes it to the application through
 * Affiche. The clipboard request serves for one computation, while mesResultatsPressePapier tells
 * what the last one was.
 */
#include "dictionaries/window/CtrlMotInconnu.h"

#include <cstdio>
#include <string>
#include <vector>

#include "dictionaries/window/EtatAntonymes.h"
#include "dictionaries/window/EtatCombinatoire.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "dictionaries/window/EtatMotInconnu.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// A link field read as a decimal number: 0 for an empty field, one that
// holds anything but digits, or one too large for a word number.
std::int32_t Nombre(const UniChaine& champ)
{
    const std::u16string_view t = champ.Vue();
    // Nine digits reach 999999999 at most, which fits in 32 signed bits, so the loop can't
    // overflow; ten could. "120" goes 1, 12, 120. Leading zeros count towards the nine.
    if (t.empty() || t.size() > 9) return 0;
    std::int32_t n = 0;
    for (const char16_t c : t) {
        if (c < u'0' || c > u'9') return 0;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The kinds as AnalyseIdMultiMots gives them. TraiteLien tests the range from kAjout to
// kDefDuneLocFautive, so the values must stay contiguous, and a new kind needs its own case or it
// falls into the definitions' branch.
enum GenreLien : std::uint8_t {
    kAjout = 1,
    kMot = 2,
    kCombinatoire = 3,
    kLocution = 4,
    kLocutionFautive = 5,
    kSynonyme = 6,
    kAntonyme = 7,
    kDefinition = 8,
    kDefDuneLoc = 9,
    kDefDuneLocFautive = 10,
};

// The application shows the state, which is then deleted.
void Affiche(EtatAbstrait& etat)
{
    // The state is a local variable of TraiteLien: the pointer is good for the duration of this
    // call only.
    if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr)
        appli->AfficheEtatDictionnaires(&etat);
}

// The state's word: a copy of the record and its text.
void MetsMot(EtatAbstrait& etat, const InterfaceAnalexAbs::MotResultat* fiche)
{
    etat.MetsMotResultat(fiche);
    // The record's text is in Mac Roman, unlike the UTF-8 literals of this work; without a record
    // the state's word is empty.
    etat.monMot = fiche != nullptr ? UniChaine(fiche->mot, UniChaine::kCodageMacRoman) : UniChaine();
}

}  // namespace

CtrlMotInconnu::CtrlMotInconnu(CtrlOuvrages* ctrlOuvrages) : CtrlDictionnaires(ctrlOuvrages) {}

CtrlMotInconnu::~CtrlMotInconnu() = default;

UniChaine CtrlMotInconnu::DonneTitreResultats(std::int32_t nb)
{
    return DonneTitreResultats(nb, nullptr);
}

UniChaine CtrlMotInconnu::DonneTitreResultats(std::int32_t, const EtatAbstrait* etat)
{
    // The cast of a null state gives null, so the one-argument form, which passes none, gets the
    // multi-word title.
    const auto* propre = dynamic_cast<const EtatMotInconnu*>(etat);
    return U8(propre != nullptr && propre->estPressePapier ? "Résultats extraits du presse-papier"
                                                           : "Résultats multimots");
}

UniChaine CtrlMotInconnu::DonneTexteResultat(UniChaine, bool)
{
    const std::uint32_t n = monGenerateur != nullptr ? DonneNombreResultatsMultiMots(*monGenerateur) : 0;
    // The longer title takes 38 bytes before its number, as the accented letter takes two in
    // UTF-8; with 11 characters of number, the parenthesis and the final zero, 51 of the 64 are
    // used at most.
    char tampon[64];
    // The clipboard title comes first and shows even a total of 0, whereas an ordinary search
    // without results falls through to the unknown word.
    if (mesResultatsPressePapier) {
        std::snprintf(tampon, sizeof tampon, "Résultats extraits du presse-papier (%d)", static_cast<int>(n));
        return U8(tampon);
    }
    if (monGenerateur != nullptr && n > 0) {
        std::snprintf(tampon, sizeof tampon, "Résultats multimots (%d)", static_cast<int>(n));
        return U8(tampon);
    }
    return U8("Mot inconnu");
}

std::int32_t CtrlMotInconnu::DonneGenreOuvrage()
{
    return 1;
}

std::int32_t CtrlMotInconnu::DonneGenreAffichage()
{
    return 1;
}

TexoDefs::eTypeDictionnaire CtrlMotInconnu::DonneTypeDictionnaire()
{
    return TexoDefs::kMotInconnu;
}

bool CtrlMotInconnu::CalculeResultats()
{
    if (!monCalculRequis) return false;
    monGenerateur.reset(monInterfaceAnalex.GenereMultiMots(monTexteConsulte, maDemandePressePapier));
    // The request holds for one computation; the next is an ordinary one unless
    // DemandePressePapier or a restored state asks again.
    maDemandePressePapier = false;
    // Read from the generator, not from the request: without a generator the results don't count
    // as the clipboard's.
    mesResultatsPressePapier = monGenerateur != nullptr && monGenerateur->monEstRechercheEclair;
    monDocument = UniChaine();
    if (monGenerateur != nullptr) {
        // The variant must be set before the article is generated.
        monGenerateur->MetsVarianteFeuille(maVarianteXSL);
        monDocument = monGenerateur->GenereArticle();
    }
    // Counts the article, not the items in it: it is 1 even when nothing was found.
    // DonneTexteResultat gets the items' total from the generator.
    monNbResultats = 1;
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlMotInconnu::ChangeMot(const Fiche*, const UniChaine& texte)
{
    monNbResultats = 0;
    monTexteConsulte = texte;
    // Only the text changes here: the former generator and document stay until CalculeResultats
    // replaces them. A clipboard request made before this call is kept too.
    monCalculRequis = true;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
}

const UniChaine& CtrlMotInconnu::DonneTexteArticle()
{
    return monDocument;
}

EtatAbstrait* CtrlMotInconnu::CreeEtat()
{
    auto* etat = new EtatMotInconnu(monTexteConsulte, monDocument);
    etat->estPressePapier = mesResultatsPressePapier;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlMotInconnu::RestaureEtat(const EtatAbstrait* etat)
{
    const auto* propre = dynamic_cast<const EtatMotInconnu*>(etat);
    if (propre == nullptr) return;
    // Restored so that the computation required below runs in the same mode as the one that gave
    // the state.
    maDemandePressePapier = propre->estPressePapier;
    if (!propre->DonneTexteConsulte().EstVide()) {
        monTexteConsulte = propre->DonneTexteConsulte();
        // Serves until the next computation, which generates the document again from the text.
        monDocument = propre->DonneDocument();
    }
    monGenerateur.reset();
    monNbResultats = 0;
    monCalculRequis = true;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageRetablitEtat(this, etat);
}

bool CtrlMotInconnu::TraiteLien(const UniChaine& lien)
{
    std::uint8_t genre = 0;
    std::vector<UniChaine> champs;
    AnalyseIdMultiMots(lien, genre, champs);
    // Kinds outside 1 to 10 go to the base; past this line the link is always reported as handled.
    if (genre < kAjout || genre > kDefDuneLocFautive) return CtrlDictionnaires::TraiteLien(lien);
    const std::size_t n = champs.size();
    switch (genre) {
        case kAjout: {
            if (n != 1) return true;
            if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr) {
                // Kept in a variable because the pointer given by c_str is used during the whole
                // call.
                const std::string mot = champs[0].PreteCString(UniChaine::kCodageMacRoman);
                appli->AjouteMotAuDicoPerso(mot.c_str(), kOptionsAjout[0], kOptionsAjout[1], kOptionsAjout[2],
                                            kOptionsAjout[3], kOptionsAjout[4], kOptionsAjout[5]);
            }
            return true;
        }
        case kMot: {
            if (n != 2) return true;
            // The link carries both number and text here. A first field that isn't a number gives
            // 0, and the text still goes with it.
            std::unique_ptr<Fiche> fiche(monInterfaceAnalex.CreeMotResultatDuTexte(Nombre(champs[0]), champs[1]));
            EtatDefinitionsLocutions etat;
            // This state class serves definitions and locutions alike, so the type has to be set
            // to tell which work opens.
            etat.monTypeDictionnaire = TexoDefs::kDefinitions;
            MetsMot(etat, fiche.get());
            etat.monIndexProposition = 0;
            Affiche(etat);
            return true;
        }
        case kCombinatoire: {
            if (n != 3) return true;
            std::unique_ptr<Fiche> fiche(monInterfaceAnalex.CreeMotResultatDuTexte(Nombre(champs[0]), champs[1]));
            EtatCombinatoire etat;
            MetsMot(etat, fiche.get());
            etat.monIndexProposition = 0;
            // An unreadable third field selects number 0.
            etat.monNoCombiSelectionnee = Nombre(champs[2]);
            etat.monEtatDevoileur = 0;
            Affiche(etat);
            return true;
        }
        case kLocution:
        case kLocutionFautive: {
            if (n != 2) return true;
            // Here the record comes from the word number alone; the second field is the locution's
            // text, which goes into the state and not into the record.
            std::unique_ptr<Fiche> fiche(monInterfaceAnalex.CreeMotResultat(Nombre(champs[0]), 0, nullptr, 4));
            EtatDefinitionsLocutions etat;
            etat.monTypeDictionnaire = TexoDefs::kLocutions;
            MetsMot(etat, fiche.get());
            etat.monIndexProposition = 0;
            etat.mesTextes[0] = champs[1];
            Affiche(etat);
            return true;
        }
        case kSynonyme: {
            if (n != 2) return true;
            std::unique_ptr<Fiche> fiche(monInterfaceAnalex.CreeMotResultat(Nombre(champs[0]), 0, nullptr, 4));
            EtatSynonymes etat;
            MetsMot(etat, fiche.get());
            etat.FormeSurlignee() = champs[1];
            etat.mesOptions[EtatSynonymes::kHyponymes] = true;
            etat.mesOptions[EtatSynonymes::kHyperonymes] = true;
            Affiche(etat);
            return true;
        }
        case kAntonyme: {
            if (n != 2) return true;
            std::unique_ptr<Fiche> fiche(monInterfaceAnalex.CreeMotResultat(Nombre(champs[0]), 0, nullptr, 4));
            EtatAntonymes etat;
            MetsMot(etat, fiche.get());
            etat.maFormeSurlignee = champs[1];
            Affiche(etat);
            return true;
        }
        default: {
            // A definition, a locution's or a faulty locution's: the
            // element to show and the words to highlight.
            if (n < 3) return true;
            // Only kinds 8, 9 and 10 arrive here, with a word number, an element number and at
            // least one word to highlight.
            std::unique_ptr<Fiche> fiche(monInterfaceAnalex.CreeMotResultat(Nombre(champs[0]), 0, nullptr, 4));
            EtatDefinitionsLocutions etat;
            etat.monTypeDictionnaire = genre == kDefinition ? TexoDefs::kDefinitions : TexoDefs::kLocutions;
            MetsMot(etat, fiche.get());
            etat.monIndexProposition = 0;
            // Kind 8 gives 1, kind 9 gives 3 and kind 10 gives 4. A link of kind 9 with the fields
            // 120, 7, 3, 4 opens the locutions of word 120 on the target {3, 7}, with words 3 and
            // 4 highlighted.
            const std::uint8_t sorte = genre == kDefinition ? 1 : genre == kDefDuneLoc ? 3 : 4;
            etat.maSelectionGenerateur.insert(ElementCible{sorte, Nombre(champs[1])});
            for (std::size_t i = 2; i < n; ++i) etat.mesMotsSurlignes.push_back(Nombre(champs[i]));
            Affiche(etat);
            return true;
        }
    }
}
