/*
 * Conjugates the consulted verb into forty owned lists, which a tab reads through a grid indexed
 * by auxiliary, mood and tense. A change of word, voice, panel or agreement is stored and raises
 * monCalculRequis; CalculeResultats later empties the lists, refills them and asks the window to
 * redraw. The agreement options depend on the word and the voice, so AjusteOptions has to run
 * after either changes and before the forms are computed. The agreement fields are what the
 * conjugation calls receive, while the option lists only describe the choices on offer.
 */
#include "dictionaries/window/CtrlConjugaison.h"

#include <cstring>
#include <string>
#include <string_view>

#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "dictionaries/window/EtatConjugaison.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

using Option = OptionAccordDuParticipePassay;

// The bits of an option as the menus tag it.
constexpr unsigned kF = Option::kBitFeminin;
constexpr unsigned kP = Option::kBitPluriel;
constexpr unsigned kS = Option::kBitAccordSujet;
constexpr unsigned kAvant = Option::kBitCODAvant;
constexpr unsigned kApres = Option::kBitCODApres;

// One conjugation call: its auxiliary plane, mood and tense, in the order
// they run.
struct Appel {
    int auxiliaire;
    int mode;
    int temps;
};
// Row i fills list i, so the constructor and CalculeResultats must walk this same table in the
// same order. The blocks hold 16, 12 and 12 rows, which together make kNbListes; adding a row
// means raising that constant and keeping the mood and tense inside the grid.
constexpr Appel kAppels[CtrlConjugaison::kNbListes] = {
    // Simple tenses.
    {0, 0, 1},
    {0, 0, 2},
    {0, 0, 3},
    {0, 0, 4},
    {0, 1, 1},
    {0, 1, 2},
    {0, 2, 1},
    {0, 3, 1},
    {0, 4, 1},
    {0, 4, 5},
    {0, 5, 1},
    {0, 6, 0},
    {0, 7, 12},
    {0, 7, 13},
    {0, 7, 14},
    {0, 7, 15},
    // Compound tenses with «avoir».
    {1, 0, 6},
    {1, 0, 7},
    {1, 0, 8},
    {1, 0, 9},
    {1, 1, 5},
    {1, 1, 7},
    {1, 2, 10},
    {1, 2, 11},
    {1, 3, 5},
    {1, 4, 6},
    {1, 5, 5},
    {1, 6, 0},
    // Compound tenses with «être».
    {2, 0, 6},
    {2, 0, 7},
    {2, 0, 8},
    {2, 0, 9},
    {2, 1, 5},
    {2, 1, 7},
    {2, 2, 10},
    {2, 2, 11},
    {2, 3, 5},
    {2, 4, 6},
    {2, 5, 5},
    {2, 6, 0},
};

// The key of an option, to find the one matching the current agreement.
unsigned Cle(const Option& o)
{
    // A feminine plural with the object before gives 1 + 2 + 0x80 = 0x83. The result is comparable
    // with DonneCleCourante, so both must keep the same bit values.
    unsigned k = (o.estFeminin ? 1u : 0u) + (o.estPluriel ? 2u : 0u);
    // Agreement with the subject drops the plural bit, so a feminine subject gives 0x41 whatever
    // the option's number is.
    if (o.estAccordayAvecLeSujet) k = (k & ~2u) | 0x40;
    if (o.maPositionCOD == Option::kCODAvant) k += 0x80;
    if (o.maPositionCOD == Option::kCODApres) k += 0x100;
    return k;
}

const Option& OptionVide()
{
    // A static object, because callers receive a reference that has to outlive the call.
    static const Option vide;
    return vide;
}

void AjouteOption(CtrlConjugaison::Options& v, const char* nom, unsigned bits)
{
    v.emplace_back(U8(nom), bits);
}

// The four cases of an object standing before the participle.
void AjouteCODAvant(CtrlConjugaison::Options& v)
{
    AjouteOption(v, "COD masculin singulier avant", kAvant);
    AjouteOption(v, "COD masculin pluriel avant", kP | kAvant);
    AjouteOption(v, "COD féminin singulier avant", kF | kAvant);
    AjouteOption(v, "COD féminin pluriel avant", kF | kP | kAvant);
}

void AjouteSujet(CtrlConjugaison::Options& v)
{
    // These two options have the keys 0x40 and 0x41. No plural is offered: number is not part of
    // the choice when the subject governs the agreement.
    AjouteOption(v, "Sujet masculin", kS);
    AjouteOption(v, "Sujet féminin", kF | kS);
}

}  // namespace

CtrlConjugaison::CtrlConjugaison(CtrlOuvrages* ctrlOuvrages) : CtrlDictionnaires(ctrlOuvrages)
{
    // Every cell is given an address first, so that readers can dereference any cell without
    // testing it: an unused one leads to monEmplacementVide, whose value is null.
    for (auto& plan : mesConjugaisons)
        for (auto& mode : plan)
            for (Cellule& cellule : mode) cellule = &monEmplacementVide;
    for (int i = 0; i < kNbListes; ++i) {
        mesListes[i] = new ListeConjugaison;
        // Mood 7 lies outside the grid, whose moods run from 0 to 6. The row {0, 7, 12} is
        // therefore stored at [1][0][12]; tenses 12 to 15 are free there, since the «avoir» rows
        // of mood 0 use 6 to 9.
        const Appel& a = kAppels[i];
        // The periphrastic tenses sit in the first mood of the «avoir» plane.
        if (a.mode == 7)
            mesConjugaisons[1][0][a.temps] = &mesListes[i];
        else
            mesConjugaisons[a.auxiliaire][a.mode][a.temps] = &mesListes[i];
    }
}

CtrlConjugaison::~CtrlConjugaison()
{
    // The grid holds addresses of the slots and owns nothing, so the lists are deleted through
    // mesListes alone.
    for (ListeConjugaison* l : mesListes) delete l;
}

UniChaine CtrlConjugaison::DonneTitreResultats(std::int32_t nb)
{
    return U8(nb == 0 ? "Aucune conjugaison" : "Conjugaison");
}

TexoDefs::eTypeDictionnaire CtrlConjugaison::DonneTypeDictionnaire()
{
    return TexoDefs::kConjugaison;
}

UniChaine CtrlConjugaison::DonneTexteComplementaire(int)
{
    return {};
}

// The tab highlights the consulted form itself (ChercheForme).
void CtrlConjugaison::MetsFormeSurlignee(const UniChaine&, int, bool) {}

const ListeConjugaison* CtrlConjugaison::DonneConjugaison(int auxiliaire, int mode, int temps) const
{
    // The bounds are those of the grid, so mood 7 is refused here: the periphrastic tenses are
    // asked for as auxiliary 1, mood 0, tenses 12 to 15.
    if (auxiliaire < 0 || auxiliaire >= kNbAuxiliaires || mode < 0 || mode >= kNbModes || temps < 0 ||
        temps >= kNbTemps)
        return nullptr;
    return *mesConjugaisons[auxiliaire][mode][temps];
}

void CtrlConjugaison::VideConjugaisons()
{
    // Releases the forms but keeps the list objects, because the grid's slots must go on pointing
    // to them.
    for (ListeConjugaison* l : mesListes) InterfaceAnalex::LibereConjugaison(*l);
}

UniChaine CtrlConjugaison::DonneTitreEuphonie() const
{
    // The flag is refreshed by CalculeResultats, so the title describes the word of the last
    // computation.
    return U8(aEuphonieGrave ? "Euphonie en « è-je »" : "Euphonie en « é-je »");
}

std::int32_t CtrlConjugaison::DonneAuxiliaires(std::uint8_t& sorte0, std::uint8_t& sorte1, std::uint8_t& sorte2)
{
    sorte0 = sorte1 = sorte2 = 0;
    if (!estVerbe) return 0;
    int u = 0, v = 0, zero = 0;
    // The count includes the simple panel, so 1 means no compound panel and 3 means both
    // auxiliaries. The codes u and v have a meaning here only when the count reaches 2 and 3
    // respectively.
    const int n = monInterfaceAnalex.DonneAuxiliaires(monMotResultat, zero, u, v);
    // The pronominal voice overrides what the interface answered: two panels, the second with
    // «être», even for a verb that otherwise takes «avoir».
    if (estPronominal) {
        sorte1 = kEtre;
        return 2;
    }
    if (n > 1) sorte1 = u == 1 ? kAvoir : kEtre;
    if (n > 2) sorte2 = v == 1 ? kAvoir : kEtre;
    return n;
}

void CtrlConjugaison::MetsPronominal(bool pronominal)
{
    // An unchanged voice leaves the panel, the options and the pending computation as they are.
    // ChangeMot therefore calls AjusteOptions itself, since a new verb may have the same voice as
    // the last one.
    if (pronominal == estPronominal) return;
    // Must be set before DonneAuxiliaires, which reads it to decide which panels exist.
    estPronominal = pronominal;
    // A compound panel may not exist in the new voice. Going pronominal from the «avoir» panel
    // gives n = 2 and s1 = kEtre, so the panel becomes «être»; with n = 1 it falls back to the
    // simple tenses. With three panels both auxiliaries remain and nothing moves.
    if (monPanneau == kPanneauAvoir || monPanneau == kPanneauEtre) {
        std::uint8_t s0 = 0, s1 = 0, s2 = 0;
        const std::int32_t n = DonneAuxiliaires(s0, s1, s2);
        if (n == 1)
            monPanneau = kPanneauSimple;
        else if (n == 2 && s1 != monPanneau)
            monPanneau = s1;
    }
    AjusteOptions();
    monCalculRequis = true;
}

void CtrlConjugaison::MetsPanneau(std::uint8_t panneau)
{
    monPanneau = panneau;
    AjusteOptions();
    monCalculRequis = true;
}

bool CtrlConjugaison::ChoisisOptionAccord(eAuxiliaire auxiliaire, const OptionAccordDuParticipePassay& option)
{
    // Recorded even when no field below changes, because CreeEtat saves this option as it was
    // chosen.
    monOptionCourante = option;
    // Packs the gender and number as the conjugation calls expect them: 0 masculine singular, 1
    // feminine singular, 2 masculine plural, 3 feminine plural.
    const std::int32_t b = (option.estFeminin ? 1 : 0) + (option.estPluriel ? 2 : 0);
    bool change = false;
    // Generic because the fields differ in type (flag, integer, position). It notes a real change,
    // so that choosing the same option again does not trigger a computation.
    const auto mets = [&change](auto& champ, auto valeur) {
        if (champ != valeur) {
            champ = valeur;
            change = true;
        }
    };
    if (auxiliaire == kAvoir) {
        // The «avoir» branch clears a flag that the «être» forms also use: there is one
        // estAccordAvecSujet for both auxiliaries.
        mets(estAccordAvecSujet, false);
        mets(monAccordAvoir, b);
        mets(maPositionCODAvoir, option.maPositionCOD);
    } else if (auxiliaire == kEtre) {
        mets(estAccordAvecSujet, option.estAccordayAvecLeSujet);
        mets(monAccordEtre, b);
        mets(maPositionCODEtre, option.maPositionCOD);
    }
    if (change) monCalculRequis = true;
    // This is the pending state, not the local change: it is also true when an earlier change
    // still waits to be computed.
    return monCalculRequis;
}

// The lists follow the verb's participle tests (T1 to T6 below) and the
// voice shown.
const CtrlConjugaison::Options& CtrlConjugaison::DonneOptionsAccord(eAuxiliaire auxiliaire)
{
    Options& v = auxiliaire == kAvoir ? mesOptionsAvoir : mesOptionsEtre;
    // A filled list is returned as it stands, so it must be cleared when the word or the voice
    // changes; AjusteOptions does that. For kSimple the reference is to the «être» list, which is
    // not built by this call.
    if (!v.empty() || auxiliaire == kSimple) return v;
    InterfaceAnalex& ia = monInterfaceAnalex;
    Fiche& m = monMotResultat;
    // In the pronominal voice the «avoir» list stays empty. For «être», T2 gives the invariable
    // case; T5 without T4 or T3 gives seven options, three for no object or one on the right and
    // four for one before. With neither T2 nor T5, only the absence of T3 gives options, the two
    // subject cases; otherwise the list stays empty and callers must accept that.
    if (estPronominal) {
        if (auxiliaire == kAvoir) return v;
        if (ia.VerbeTestAccord2(m)) {
            AjouteOption(v, "PP invariable", 0);
        } else if (ia.VerbeTestAccord5(m)) {
            if (!ia.VerbeTestAccord4(m)) {
                if (ia.VerbeTestAccord3(m)) {
                    AjouteOption(v, "COD absent ou après", 0);
                } else {
                    AjouteOption(v, "Sans COD, sujet masculin", kS);
                    AjouteOption(v, "Sans COD, sujet féminin", kF | kS);
                    AjouteOption(v, "Avec COD à droite", kApres);
                }
            } else {
                AjouteOption(v, "Avec COD à droite", kApres);
            }
            AjouteCODAvant(v);
        } else if (!ia.VerbeTestAccord3(m)) {
            AjouteSujet(v);
        }
        return v;
    }
    // Outside the pronominal voice, T1 makes the participle invariable with both auxiliaries.
    // Without T1, «être» agrees with the subject, and «avoir» agrees with a preceding object if T6
    // holds; failing T6 it reaches the invariable option below.
    if (!ia.VerbeTestAccord1(m)) {
        if (auxiliaire == kEtre) {
            AjouteSujet(v);
            return v;
        }
        if (ia.VerbeTestAccord6(m)) {
            AjouteOption(v, "COD absent ou après", 0);
            AjouteCODAvant(v);
            return v;
        }
    }
    AjouteOption(v, "PP invariable", 0);
    return v;
}

unsigned CtrlConjugaison::DonneCleCourante(eAuxiliaire auxiliaire) const
{
    if (auxiliaire == kEtre)
        return static_cast<unsigned>(monAccordEtre) + (estAccordAvecSujet ? 0x40u : 0u) +
               (maPositionCODEtre == Option::kCODAvant   ? 0x80u
                : maPositionCODEtre == Option::kCODApres ? 0x100u
                                                         : 0u);
    // The position after is left out for «avoir», as no option of its list carries that bit: an
    // absent or following object shares the key 0. A feminine singular object before gives 0x81.
    return static_cast<unsigned>(monAccordAvoir) + (maPositionCODAvoir == Option::kCODAvant ? 0x80u : 0u);
}

const OptionAccordDuParticipePassay& CtrlConjugaison::DonneOptionCourante(eAuxiliaire auxiliaire)
{
    // «avoir» has no options in the pronominal voice, so its leftover agreement is not looked up.
    if (auxiliaire == kSimple || (auxiliaire == kAvoir && estPronominal)) return OptionVide();
    const unsigned cle = DonneCleCourante(auxiliaire);
    // The reference returned below points into this list and becomes invalid when AjusteOptions
    // clears it; a caller that needs the option longer must copy it.
    const Options& v = DonneOptionsAccord(auxiliaire);
    for (const Option& o : v)
        if (Cle(o) == cle) return o;
    return v.empty() ? OptionVide() : v.front();
}

// On a compound panel the current agreement is kept when the rebuilt list
// offers an option of its flags; otherwise the first option is taken, so
// that the forms follow what the tab shows.
void CtrlConjugaison::AjusteOptions()
{
    // Both lists must be emptied first, or DonneOptionsAccord would hand back the options of the
    // previous word or voice.
    mesOptionsAvoir.clear();
    mesOptionsEtre.clear();
    DonneOptionsAccord(kAvoir);
    DonneOptionsAccord(kEtre);
    // On the simple and periphrastic panels the lists are rebuilt but the agreement fields are
    // left alone, even if the new lists do not offer that case.
    if (monPanneau != kPanneauAvoir && monPanneau != kPanneauEtre) return;
    const eAuxiliaire aux = monPanneau == kPanneauAvoir ? kAvoir : kEtre;
    const Options& v = aux == kAvoir ? mesOptionsAvoir : mesOptionsEtre;
    if (v.empty()) return;
    const unsigned cle = DonneCleCourante(aux);
    for (const Option& o : v)
        if (Cle(o) == cle) return;
    const Option premiere = v.front();
    // Goes through ChoisisOptionAccord so that the fields, the recorded option and the pending
    // computation change together.
    ChoisisOptionAccord(aux, premiere);
}

UniChaine CtrlConjugaison::DonneTitreEtat(bool pronominal, std::uint8_t panneau)
{
    UniChaine titre;
    if (monMotResultat.EstRempli()) titre += UniChaine(monMotResultat.mot, UniChaine::kCodageMacRoman);
    titre += U8(" - ");
    // Any count but 0 yields the plain name of the work. For a verb «laver» on the «être» panel in
    // the pronominal voice the title reads "laver - Conjugaison - Temps composés avec « être » -
    // Pronominal".
    titre += DonneTitreResultats(-1);
    if (panneau == kPanneauAvoir)
        titre += U8(" - Temps composés avec « avoir »");
    else if (panneau == kPanneauEtre)
        titre += U8(" - Temps composés avec « être »");
    else if (panneau > kPanneauEtre)
        titre += U8(" - Temps périphrastiques");
    if (pronominal) titre += U8(" - Pronominal");
    return titre;
}

UniChaine CtrlConjugaison::DonneNotes(bool, bool, int, int)
{
    if (!monMotResultat.EstRempli()) return {};
    UniChaine notes;
    monInterfaceAnalex.DonneNotesConjugaison(monMotResultat, notes);
    // Stops before the generator is used, so that a verb without notes gives an empty text and not
    // an empty article.
    if (notes.EstVide()) return {};
    XMLGenerateurOuvrage generateur;
    generateur.MetsPosition(5);
    generateur.DebuteDocument();
    generateur.EcrisElement(U8("note_conjugueur"), notes);
    generateur.TermineDocument();
    return generateur.DonneTexte();
}

bool CtrlConjugaison::ChercheForme(int* debut, int* longueur, const UniChaine& texte, const UniChaine& forme)
{
    const int n = forme.Longueur();
    const int total = texte.Longueur();
    *longueur = n;
    int depuis = *debut;
    int position = 0;
    // An empty form, a negative start or a start past the end skips the loop and fails with both
    // results at 0.
    while (n > 0 && depuis >= 0 && depuis < total && texte.Contient(forme, &position, depuis, 4)) {
        const int fin = position + n;
        // What follows the match decides. Looking for "aime" in "aimer-aime" from 0, the match at
        // 0 is followed by "r" and rejected; the one at 6 ends the text and is taken.
        if (fin == total || (fin < total && (texte[fin] == u' ' || texte[fin] == u'-' || texte[fin] == u'/'))) {
            *debut = position;
            return true;
        }
        // Resumes one character further, not after the whole match, so that overlapping
        // occurrences are tried too.
        depuis = position + 1;
    }
    *debut = 0;
    *longueur = 0;
    return false;
}

UniChaine CtrlConjugaison::SansContraction(const UniChaine& texte)
{
    const std::u16string_view t = texte.Vue();
    std::u16string sortie;
    sortie.reserve(t.size() + 8);
    std::size_t i = 0;
    // The start of the text is handled apart because the loop below recognises a contraction by
    // the space before it.
    if (t.substr(0, 3) == u"ns ") {
        sortie += u"nous ";
        i = 3;
    } else if (t.substr(0, 3) == u"vs ") {
        sortie += u"vous ";
        i = 3;
    }
    for (; i < t.size(); ++i) {
        sortie += t[i];
        if (t[i] != u' ') continue;
        // When the space is the last character, i + 1 equals the size, which substr accepts: it
        // gives an empty view and nothing is replaced.
        const std::u16string_view suite = t.substr(i + 1, 3);
        if (suite == u"ns " || suite == u"vs ") {
            // In "que ns aimons" the space at 3 is copied, then "nous"; i goes to 5 and the loop's
            // increment to 6, the space after "ns". That space is tested in turn, so a second
            // contraction right behind is expanded as well.
            sortie += suite[0] == u'n' ? u"nous" : u"vous";
            i += 2;  // the space after is copied next
        }
    }
    return UniChaine(reinterpret_cast<const UniChar*>(sortie.data()), static_cast<int>(sortie.size()));
}

void CtrlConjugaison::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    IFenOuvrages* fen = DonneAfficheur();
    if (resultat != nullptr) {
        // A copy is kept, so the caller's record need not outlive the call.
        monMotResultat = *resultat;
        if (fen != nullptr) fen->OuvrageInitialiseOptions(this);
        if ((monMotResultat.masqueFormat & kMasqueSansCompletion) == 0) {
            // The record is completed before the verb test, and a failed completion ends the
            // evaluation there: the word is then not treated as a verb.
            estVerbe = monInterfaceAnalex.CompleteAvecMot(monMotResultat) == 0 &&
                       monInterfaceAnalex.EstConjugable(monMotResultat) == RequetesConjugaison::kConjugaisonFaite;
            if (estVerbe) {
                // Either trait is enough to open the verb in the pronominal voice; the user can
                // still change it through MetsPronominal.
                MetsPronominal(monInterfaceAnalex.EstPronominalTrait2026(monMotResultat) ||
                               monInterfaceAnalex.EstPronominalTrait2671(monMotResultat));
                monNbResultats = monInterfaceAnalex.DonneNbFormesConjuguees(monMotResultat);
                std::uint8_t s0 = 0, s1 = 0, s2 = 0;
                if (monPanneau == kPanneauAvoir || monPanneau == kPanneauEtre) {
                    const std::int32_t n = DonneAuxiliaires(s0, s1, s2);
                    if (n == 1 || (n == 2 && s1 != monPanneau)) {
                        monPanneau = kPanneauSimple;
                        AjusteOptions();
                    }
                }
            } else {
                monNbResultats = 0;
            }
        }
    } else {
        monMotResultat.EffaceMotResultat();
        estVerbe = false;
        monNbResultats = 0;
        if (fen != nullptr) fen->OuvrageInitialiseOptions(this);
    }
    // Runs while the panel is still the previous one: if that is a compound panel, an agreement
    // the new verb does not offer is replaced by its first option. Once the panel is simple, the
    // next call no longer touches the agreement, so the two cannot be swapped.
    AjusteOptions();
    monPanneau = kPanneauSimple;
    AjusteOptions();
    monCalculRequis = true;
}

bool CtrlConjugaison::CalculeResultats()
{
    if (!monCalculRequis) return false;
    // The old forms go before anything else, so when the word is not a verb the lists stay empty
    // and the redraw shows no forms.
    VideConjugaisons();
    // Lowered before the redraw request, so that a call coming back here during it returns at
    // once.
    monCalculRequis = false;
    if (monMotResultat.EstRempli())
        aEuphonieGrave = (monInterfaceAnalex.DonneDrapeauxConjugaison(monMotResultat) & 0x40) != 0;
    if (estVerbe) {
        InterfaceAnalex& ia = monInterfaceAnalex;
        Fiche& m = monMotResultat;
        // Tells whether the participle varies with the subject, in which case the number is not
        // settled by the chosen option alone. In the pronominal voice this also requires that
        // agreement with the subject is the current choice.
        const bool secondEtre = (!estPronominal && !ia.VerbeTestAccord1(m)) ||
                                (estPronominal && !ia.VerbeTestAccord2(m) && estAccordAvecSujet);
        for (int i = 0; i < kNbListes; ++i) {
            const Appel& a = kAppels[i];
            ListeConjugaison& liste = *mesListes[i];
            switch (a.auxiliaire) {
                case kSimple:
                    // The periphrastic rows come through here too, since their auxiliary is 0 in
                    // the table. The pronominal flag is passed for each of these rows except mood
                    // 4, tense 5.
                    ia.Conjugue(m, 0, a.mode, a.temps, 0, liste, nullptr,
                                estPronominal && !(a.mode == 4 && a.temps == 5), false, Option::kSansCOD);
                    break;
                case kAvoir:
                    ia.Conjugue(m, 1, a.mode, a.temps, monAccordAvoir, liste, nullptr, false, false,
                                maPositionCODAvoir);
                    break;
                default:
                    ia.Conjugue(m, 2, a.mode, a.temps, monAccordEtre, liste, nullptr, estPronominal, estAccordAvecSujet,
                                maPositionCODEtre);
                    // These two cells get a second call into the same list with the plural bit
                    // set: a feminine agreement of 1 is conjugated first as 1, then as 3.
                    if (secondEtre && ((a.mode == 4 && a.temps == 6) || (a.mode == 5 && a.temps == 5)))
                        ia.Conjugue(m, 2, a.mode, a.temps, monAccordEtre | 0x2, liste, nullptr, estPronominal,
                                    estAccordAvecSujet, maPositionCODEtre);
                    break;
            }
        }
        // The euphonic forms' numbers go to the first form of the tense
        // they belong to.
        for (int aux = 0; aux < kNbAuxiliaires; ++aux) {
            // Cell [aux][6][0] is filled by the table for all three auxiliaries, so the double
            // dereference reaches a real list. This pass comes after the whole loop because it
            // writes into lists of other moods.
            for (const auto& ligne : **mesConjugaisons[aux][6][0]) {
                const int genre = ligne->monGenreInversion;
                int mode = -1, temps = -1;
                // For example, a simple form of kind 1 marks mood 0, tense 1, while a compound one
                // of kind 2 marks mood 1, tense 5. A kind with no target leaves mode at -1 and is
                // skipped.
                if (aux == 0 && genre == 1) mode = 0, temps = 1;
                if (aux == 0 && genre == 2) mode = 1, temps = 1;
                if (aux == 0 && genre > 2) mode = 1, temps = 2;
                if (aux != 0 && genre == 2) mode = 1, temps = 5;
                if (aux != 0 && genre == 3) mode = 1, temps = 7;
                if (mode < 0) continue;
                ListeConjugaison* cible = *mesConjugaisons[aux][mode][temps];
                if (cible != nullptr && !cible->empty())
                    cible->front()->monNoFormeEuphonique = ligne->monNoFormeEuphonique;
            }
        }
    }
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

UniChaine CtrlConjugaison::DonneTexteResultat(UniChaine mot, bool gras)
{
    return DonneEnTete(mot, gras, " de ", " pour ");
}

UniChaine CtrlConjugaison::DonneTexteLigneResultat(bool gras)
{
    if (!estVerbe || !monMotResultat.EstRempli()) return CtrlDictionnaires::DonneTexteLigneResultat(gras);
    // The length is bounded by the field's size, so a canonical form that fills it without a
    // terminating zero is still read correctly.
    const std::size_t n = strnlen(monMotResultat.fCanon, sizeof monMotResultat.fCanon);
    return EnGras(UniChaine(monMotResultat.fCanon, UniChaine::kCodageMacRoman, static_cast<int>(n)), gras);
}

void CtrlConjugaison::ChangeSelection(const Fiche*, const UniChaine& texte)
{
    // The row is ignored: the text alone is kept, in its expanded spelling.
    monTexteSelection = SansContraction(texte);
}

bool CtrlConjugaison::TraiteLien(const UniChaine& lien)
{
    if (AjouteMotDicoPersoDuLien(lien)) return true;
    return CtrlDictionnaires::TraiteLien(lien);
}

EtatAbstrait* CtrlConjugaison::CreeEtat()
{
    auto* etat = new EtatConjugaison;
    RemplisEtat(*etat);
    etat->monOption = monOptionCourante;
    etat->estPronominal = estPronominal;
    etat->monPanneau = monPanneau;
    // The window receives the state last, when the control's own choices are already in it. The
    // pointer is then handed to the caller and not kept here.
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlConjugaison::RestaureEtat(const EtatAbstrait* etat)
{
    if (const auto* propre = dynamic_cast<const EtatConjugaison*>(etat); propre != nullptr) {
        // The voice comes first, because changing it rebuilds the options and may move the panel;
        // the saved agreement and panel are written over that result.
        MetsPronominal(propre->estPronominal);
        if (propre->monPanneau == kPanneauAvoir || propre->monPanneau == kPanneauEtre)
            ChoisisOptionAccord(propre->monPanneau == kPanneauAvoir ? kAvoir : kEtre, propre->monOption);
        monPanneau = propre->monPanneau;
        // Checks the restored agreement against the present verb: on a compound panel, a saved
        // case that the verb does not offer gives way to the first option.
        AjusteOptions();
        monCalculRequis = true;
    }
    CtrlDictionnaires::RestaureEtat(etat);
}
