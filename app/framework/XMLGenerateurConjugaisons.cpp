/*
 * Writes a filled conjugation table as XML and also gives a plain one-line summary of it. The slot
 * number ties everything together: it indexes kTemps here and mesConjugaisons in the generator,
 * and kSections lists which slots each section shows. The GenereTableau methods clear monTexte,
 * then go down from section to mood, tense and row, appending to it as they go. They return a
 * reference to monTexte, so the next generation overwrites what an earlier call returned. The
 * rows, notes and auxiliaries must be filled beforehand, since nothing here queries them.
 */
#include "app/framework/XMLGenerateurConjugaisons.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/constants/ConstantesGlobales.h"
#include "base/constants/VocabulaireArticles.h"
#include "base/text/ExceptionFmt.h"
#include "base/text/UniCaractere.h"

namespace {

UniChaine U(const char* utf8)
{
    return ConstanteUTF8(utf8);
}

UniChaine Depuis(const std::u16string& texte)
{
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

// The moods of the sections: ident and display name.
enum Mode { kIndicatif, kSubjonctif, kImperatif, kParticipe, kInfinitif, kModePeriphrastique, kSansMode };

struct ModeEcrit {
    UniChaine ident;
    UniChaine type;
};
// EcrisAuxiliaire indexes this array with a Mode, so the entries must stay in the order of the
// enum. kSansMode has no entry and must not be used as the mood of a section.
const ModeEcrit kModes[] = {
    {U("indicatif"), U("Indicatif")}, {U("subjonctif"), U("Subjonctif")},
    {U("imperatif"), U("Impératif")}, {U("participe"), U("Participe")},
    {U("infinitif"), U("Infinitif")}, {U("periphrastique"), U("Temps\u00A0périphrastiques")},
};

// One tense slot: its mood and tense idents, its label and its query
// (auxiliary kind, mood code, tense code).
struct Temps {
    Mode mode;
    UniChaine ident;
    UniChaine etiquette;
    int auxiliaire, modeRequete, tempsRequete;
};

// The position of a row is its slot number: 0 to 11 simple, 12 to 23 «avoir», 24 to 35 «être», 36
// to 39 periphrastic. Inserting or moving a row shifts the numbers that kSections and the
// converter rely on.
std::vector<Temps> CreeTemps()
{
    std::vector<Temps> t = {
        {kIndicatif, U("present"), U("Présent"), 0, 0, 1},
        {kIndicatif, U("imparfait"), U("Imparfait"), 0, 0, 2},
        {kIndicatif, U("futursimple"), U("Futur\u00A0simple"), 0, 0, 3},
        {kIndicatif, U("passesimple"), U("Passé\u00A0simple"), 0, 0, 4},
        {kSubjonctif, U("present"), U("Présent"), 0, 1, 1},
        {kSubjonctif, U("imparfait"), U("Imparfait"), 0, 1, 2},
        {kIndicatif, U("conditionnelpresent"), U("Conditionnel\u00A0présent"), 0, 2, 1},
        {kImperatif, U("present"), U("Présent"), 0, 3, 1},
        {kParticipe, U("present"), U("Présent"), 0, 4, 1},
        {kParticipe, U("passe"), U("Passé"), 0, 4, 5},
        {kInfinitif, U("present"), U("Présent"), 0, 5, 1},
        {kIndicatif, U("euphonies"), U("Euphonies"), 0, 6, 0},
        {kIndicatif, U("passecompose"), U("Passé\u00A0composé"), 1, 0, 6},
        {kIndicatif, U("plusqueparfait"), U("Plus\u2011que\u2011parfait"), 1, 0, 7},
        {kIndicatif, U("futuranterieur"), U("Futur\u00A0antérieur"), 1, 0, 8},
        {kIndicatif, U("passeanterieur"), U("Passé\u00A0antérieur"), 1, 0, 9},
        {kSubjonctif, U("passe"), U("Passé"), 1, 1, 5},
        {kSubjonctif, U("plusqueparfait"), U("Plus\u2011que\u2011parfait"), 1, 1, 7},
        {kIndicatif, U("conditionnelpasse"), U("Conditionnel passé"), 1, 2, 10},
        // The second form of the past conditional: filled, not written.
        {kSansMode, UniChaine(), UniChaine(), 1, 2, 11},
        {kImperatif, U("passe"), U("Passé"), 1, 3, 5},
        {kParticipe, U("passecompose"), U("Passé\u00A0composé"), 1, 4, 6},
        {kInfinitif, U("passe"), U("Passé"), 1, 5, 5},
        {kIndicatif, U("euphonies"), U("Euphonies"), 1, 6, 0},
    };
    // The «être» slots repeat the «avoir» ones with the other auxiliary.
    for (int i = 12; i < 24; ++i) {
        // Copied by value: the «avoir» row must keep its own auxiliary, and push_back may
        // reallocate the vector, which would leave a reference dangling. Slot 12, asked as (1, 0,
        // 6), gives slot 24, asked as (2, 0, 6).
        Temps etre = t[i];
        etre.auxiliaire = 2;
        t.push_back(etre);
    }
    t.push_back({kModePeriphrastique, U("futurproche"), U("Futur\u00A0proche"), 0, 7, 12});
    t.push_back({kModePeriphrastique, U("passeproche"), U("Passé\u00A0proche"), 0, 7, 13});
    t.push_back({kModePeriphrastique, U("passeprospectif"), U("Passé\u00A0prospectif"), 0, 7, 14});
    t.push_back({kModePeriphrastique, U("passeretrospectif"), U("Passé\u00A0rétrospectif"), 0, 7, 15});
    return t;
}
const std::vector<Temps> kTemps = CreeTemps();

// The moods of a section in order, each with its slots in order.
struct ModeDeSection {
    Mode mode;
    std::vector<int> temps;
};
struct Section {
    UniChaine ident;
    UniChaine titre;
    std::vector<ModeDeSection> modes;
};
// The index of a section is the auxiliary kind passed to EcrisAuxiliaire, so the order must match
// those kinds. Slots appear in display order, not numeric order: the present conditional, slot 6,
// comes between 1 and 2. Slots 19 and 31, the second past conditional, are in no list and so are
// not written in the table.
const Section kSections[] = {
    {U("simple"),
     U("Temps simples"),
     {{kIndicatif, {0, 1, 6, 2, 3, 11}},
      {kSubjonctif, {4, 5}},
      {kImperatif, {7}},
      {kParticipe, {8, 9}},
      {kInfinitif, {10}}}},
    {U("avoir"),
     U("Temps composés «\u00A0avoir\u00A0»"),
     {{kIndicatif, {12, 13, 18, 14, 15, 23}},
      {kSubjonctif, {16, 17}},
      {kImperatif, {20}},
      {kParticipe, {21}},
      {kInfinitif, {22}}}},
    {U("etre"),
     U("Temps composés «\u00A0être\u00A0»"),
     {{kIndicatif, {24, 25, 30, 26, 27, 35}},
      {kSubjonctif, {28, 29}},
      {kImperatif, {32}},
      {kParticipe, {33}},
      {kInfinitif, {34}}}},
    {U("periphrastique"), U("Temps périphrastiques"), {{kModePeriphrastique, {36, 37, 38, 39}}}},
};
// Must equal the number of entries in kSections: it is the bound that DonneIdentAuxiliaire and
// EcrisAuxiliaire check before indexing.
constexpr int kNbSections = 4;

// The separators of the summary: rows of one slot, then slots.
constexpr std::u16string_view kSeparateurLignes = u", ";
constexpr std::u16string_view kSeparateurTemps = u"\u00A0; ";
// The largest value the 8-bit counter of DonneResume holds; counting stops there instead of
// wrapping to 0.
constexpr std::uint8_t kMaxSeparateurs = 255;

// The highlighted words of the generator, put back when an article is done,
// so that every article of one filling is written alike.
class SurlignagesGardes {
public:
    explicit SurlignagesGardes(std::vector<FormeMarquee>& mots) : mesMots(mots), maCopie(mots) {}
    // Runs on an exception as well as on a normal return, so a failed generation also leaves the
    // list as it was found. The vector referred to must outlive the guard.
    ~SurlignagesGardes() { mesMots = maCopie; }
    SurlignagesGardes(const SurlignagesGardes&) = delete;
    SurlignagesGardes& operator=(const SurlignagesGardes&) = delete;

private:
    std::vector<FormeMarquee>& mesMots;
    std::vector<FormeMarquee> maCopie;
};

// A format of one "%s" cut around it, so that the rows, written by the
// hundred, take their pronoun without the format engine.
struct FormatCoupe {
    // A format without "%s" goes whole into avant and leaves apres empty, so a pronoun would then
    // follow the complete text. The pieces are copied literally: no other format sequence in them
    // is interpreted.
    explicit FormatCoupe(const UniChaine& format)
    {
        int position = 0;
        const bool trouve = format.Contient(UniChaine(u"%s", 2), &position);
        avant = trouve ? format.SousChaine(0, position) : format;
        apres = trouve ? format.SousChaine(position + 2) : UniChaine();
    }
    UniChaine avant;
    UniChaine apres;
};

const FormatCoupe& OuvertureConjugaison()
{
    // Cut once, on the first call, and shared by all later rows; the language makes this
    // initialisation safe between threads.
    static const FormatCoupe coupe(XMLVocConjugaisons::kOuvreConjugaison);
    return coupe;
}

// Rows whose form is null or empty do not count, so a list can hold rows and still give false.
bool AUneForme(const ListeConjugaison& lignes)
{
    for (const auto& ligne : lignes)
        if (ligne->maForme != nullptr && !ligne->maForme->EstVide()) return true;
    return false;
}

}  // namespace

XMLGenerateurConjugaisons::Requete XMLGenerateurConjugaisons::DonneRequete(int temps)
{
    // The slot is not checked: it must lie between 0 and 39.
    const Temps& t = kTemps[temps];
    return {t.auxiliaire, t.modeRequete, t.tempsRequete};
}

XMLGenerateurConjugaisons::XMLGenerateurConjugaisons() : XMLGenerateurOuvrage(UniChaine()) {}

// The lists free their rows, each row its form, before the base goes.
XMLGenerateurConjugaisons::~XMLGenerateurConjugaisons() = default;

const UniChaine& XMLGenerateurConjugaisons::DonneVraiFaux(bool vrai)
{
    return vrai ? XMLVocOuvrage::kVrai : XMLVocOuvrage::kFaux;
}

const UniChaine& XMLGenerateurConjugaisons::DonneIdentAuxiliaire(int sorte)
{
    // A kind outside 0 to 3 gives the shared null string, so the returned reference stays valid in
    // both cases.
    return sorte >= 0 && sorte < kNbSections ? kSections[sorte].ident : kUniChaineNulle;
}

int XMLGenerateurConjugaisons::DonneTypeLienConjugaison(const UniChaine& lien)
{
    using namespace XMLVocConjugaisons;
    if (lien.CommencePar(kPrefixeAuxiliaire)) return kLienAuxiliaire;
    if (lien.CommencePar(kPrefixePronominal)) return kLienPronominal;
    if (lien.CommencePar(kPrefixeOptionsAccord)) return kLienOptionsAccord;
    return 0;
}

bool XMLGenerateurConjugaisons::EstLienPronominalActif(const UniChaine& lien)
{
    // The decimal number after the prefix (an optional '-', then digits) is
    // not 0 when one of its digits is not: no overflow to wrap it to 0.
    const std::u16string_view v = lien.Vue();
    // The prefix is skipped, not verified, so the link type has to be known first. After it, "-0"
    // and "00" give false and "10" gives true; reading stops at the first other character, so
    // "0x1" gives false. A link shorter than the prefix also gives false.
    std::size_t i = static_cast<std::size_t>(XMLVocConjugaisons::kPrefixePronominal.Longueur());
    if (i < v.size() && v[i] == u'-') ++i;
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i)
        if (v[i] != u'0') return true;
    return false;
}

bool XMLGenerateurConjugaisons::EstLienOptionsAccordAvoir(const UniChaine& lien)
{
    // The whole remainder must equal the ident, so extra text after it gives false. The prefix
    // itself is not checked here.
    return lien.SousChaine(XMLVocConjugaisons::kPrefixeOptionsAccord.Longueur()) == DonneIdentAuxiliaire(kAvoir);
}

void XMLGenerateurConjugaisons::RendsInsecable(std::u16string& texte)
{
    // Each replacement is one unit for one unit, so the length and the positions in the text do
    // not change.
    for (UniChar& c : texte) {
        if (c == u' ')
            c = 0x00A0;
        else if (c == u'-')
            c = 0x2011;
        else if (c == u'\'')
            c = 0x2019;
    }
}

UniChaine XMLGenerateurConjugaisons::DonneTexteInsecable(const UniChaine& texte)
{
    std::u16string r(texte.Vue());
    RendsInsecable(r);
    return Depuis(r);
}

// Appends to sortie without clearing it, and adds nothing for a null form. The ending is measured
// from the end of the form: "aimons" with an ending of 3 is cut into [0, 3) "aim", left bare, and
// [3, 6) "ons", put between the ending tags.
void XMLGenerateurConjugaisons::AjouteFlexionBalisee(const LigneConjugaison& ligne, std::u16string& sortie)
{
    using namespace XMLVocConjugaisons;
    if (ligne.maForme == nullptr) return;
    const std::u16string_view forme = ligne.maForme->Vue();
    const int l = static_cast<int>(forme.size());
    // The range [debut, fin) of the form; one that does not fit it is refused
    // as UniChaine::SousChaine refuses a bad range.
    const auto morceau = [&](int debut, int fin) {
        // Checked before the casts: a negative bound would become a huge unsigned one, and substr
        // would silently shorten a range that runs past the end.
        if (debut < 0 || fin < debut || fin > l)
            throw ExceptionFmt(UniChaine::kCodageWindowsLatin1,
                               "UniChaine::SousChaine : [%d, %d) hors d'une forme de %d unites", debut, fin, l);
        sortie.append(forme.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut)));
    };
    int pos = 0;
    if (ligne.maLongueurCod != 0) {
        const int finCod = ligne.monDebutCod + ligne.maLongueurCod;
        morceau(0, ligne.monDebutCod);
        sortie += kOuvreCod.Vue();
        morceau(ligne.monDebutCod, finCod);
        sortie += kFermeCod.Vue();
        pos = finCod;
    }
    if (ligne.maLongueurTerminaison != 0) {
        // The agreement range must finish before the ending starts or just where it starts. In a
        // form of 6 units with an ending of 3, an agreement range finishing at 4 asks here for [4,
        // 3) and throws.
        morceau(pos, l - ligne.maLongueurTerminaison);
        sortie += kOuvreTerm.Vue();
        morceau(l - ligne.maLongueurTerminaison, l);
        sortie += kFermeTerm.Vue();
        pos = l;
    }
    // Writes what follows the agreement range, or the whole form when nothing is marked. After an
    // ending, pos equals l and nothing is left.
    if (pos < l) morceau(pos, l);
}

UniChaine XMLGenerateurConjugaisons::DonneFlexionBalisee(const LigneConjugaison& ligne)
{
    std::u16string r;
    AjouteFlexionBalisee(ligne, r);
    return Depuis(r);
}

void XMLGenerateurConjugaisons::DebuteTableau(int position)
{
    // The text must be emptied before DebuteDocument and DebuteOuvrage start the new article, or
    // it would follow the previous one.
    maPosition = position;
    monTexte.Vide();
    // Each article announces its own first highlight.
    monNbSurlignages = 0;
    DebuteDocument();
    DebuteOuvrage(XMLVocConjugaisons::kTypeArticle, monNbAuxiliaires > 0 ? 1 : 0);
}

void XMLGenerateurConjugaisons::FermeEntete()
{
    // Comes before the base closes the header, so that the link to the other voice is placed ahead
    // of the closing.
    EcrisPronominal(monTexte);
    XMLGenerateurOuvrage::FermeEntete();
}

void XMLGenerateurConjugaisons::TermineTableau()
{
    TermineOuvrage();
    TermineDocument();
}

bool XMLGenerateurConjugaisons::EstSansAccord(int sorte) const
{
    // Kinds other than «avoir» and «être» give false, the simple one included, which is why
    // callers test kSimple themselves.
    return sorte == kAvoir ? monSansAccordAvoir : sorte == kEtre ? monSansAccordEtre : false;
}

const UniChaine& XMLGenerateurConjugaisons::GenereTableau(int position)
{
    using namespace XMLVocConjugaisons;
    // Taken before anything is written, because EcrisAuxiliaire changes the highlighted form when
    // it reaches a compound section.
    const SurlignagesGardes garde(mesFormesMarquees);
    DebuteTableau(position);
    if (monNbAuxiliaires > 0) {
        monTexte += kListeAuxiliaire.ouvrante;
        // Only the first auxiliary is marked active. A verb with the kinds simple and «être» gives
        // three sections: simple (active), «être» and periphrastic.
        EcrisAuxiliaire(mesAuxiliaires[0], true);
        if (monNbAuxiliaires >= 2) EcrisAuxiliaire(mesAuxiliaires[1], false);
        if (monNbAuxiliaires == 3) EcrisAuxiliaire(mesAuxiliaires[2], false);
        EcrisAuxiliaire(kPeriphrastique, false);
        // The agreement blocks follow all the sections, one for each auxiliary of the verb; the
        // periphrastic section gets none in this full table.
        for (int i = 0; i < monNbAuxiliaires; ++i) {
            const int sorte = mesAuxiliaires[i];
            EcrisOptionsAccord(sorte, sorte != kSimple && !EstSansAccord(sorte));
        }
        monTexte += kListeAuxiliaire.fermante;
    }
    EcrisNoteGenerale();
    TermineTableau();
    return monTexte;
}

const UniChaine& XMLGenerateurConjugaisons::GenereTableauSeul(int position, int sorte)
{
    using namespace XMLVocConjugaisons;
    const SurlignagesGardes garde(mesFormesMarquees);
    DebuteTableau(position);
    if (monNbAuxiliaires > 0) {
        monTexte += kListeAuxiliaire.ouvrante;
        // The kind is not looked up in mesAuxiliaires: its section is written from the rows of its
        // slots even when the verb does not list that auxiliary.
        EcrisAuxiliaire(sorte, true);
        // The periphrastic kind takes the agreement variable unconditionally here; «avoir» and
        // «être» take it unless their flag says the verb has no agreement option.
        EcrisOptionsAccord(sorte, sorte == kPeriphrastique || (sorte != kSimple && !EstSansAccord(sorte)));
        monTexte += kListeAuxiliaire.fermante;
        // Unlike in GenereTableau, the general note depends on there being an auxiliary: without
        // one, the article has neither list nor note.
        EcrisNoteGenerale();
    }
    TermineTableau();
    return monTexte;
}

const UniChaine& XMLGenerateurConjugaisons::GenereTableauSimple(int position)
{
    return GenereTableauSeul(position, kSimple);
}

const UniChaine& XMLGenerateurConjugaisons::GenereTableauAvoir(int position)
{
    return GenereTableauSeul(position, kAvoir);
}

const UniChaine& XMLGenerateurConjugaisons::GenereTableauEtre(int position)
{
    return GenereTableauSeul(position, kEtre);
}

const UniChaine& XMLGenerateurConjugaisons::GenereTableauPeriphrastique(int position)
{
    return GenereTableauSeul(position, kPeriphrastique);
}

void XMLGenerateurConjugaisons::EcrisOptionsAccord(int sorte, bool avecVariable)
{
    using namespace XMLVocConjugaisons;
    UniChaine piece;
    monTexte += piece.Format(kOuvreOptionsAccord, &DonneIdentAuxiliaire(sorte));
    // Without the variable the block is still opened and closed, so the article keeps an empty
    // element for that kind.
    if (avecVariable) monTexte += kVariableAccord;
    monTexte += kFermeOptionsAccord;
}

void XMLGenerateurConjugaisons::EcrisNoteGenerale()
{
    if (maNoteGenerale.EstVide()) return;
    UniChaine piece;
    monTexte += piece.Format(XMLVocOuvrage::kOuvreZoneNote, monNoNoteGenerale);
    EcrisTexte(maNoteGenerale, monTexte);
    monTexte += XMLVocOuvrage::kFermeZoneNote;
}

void XMLGenerateurConjugaisons::EcrisPronominal(UniChaine& sortie) const
{
    using namespace XMLVocConjugaisons;
    // DefinisPronominal leaves this text empty when the verb has no other voice to offer, and then
    // no link is written.
    if (monTextePronominal.EstVide()) return;
    UniChaine id;
    // The number is the one EstLienPronominalActif tests; DefinisPronominal sets it to 0 when the
    // table is already pronominal and to 1 otherwise.
    id.Format(XMLVocOuvrage::kFormatLienNumero, &kPrefixePronominal, static_cast<int>(monIndicePronominal));
    UniChaine piece;
    sortie += piece.Format(kOuvrePronominal, &id);
    sortie += monTextePronominal;
    sortie += kFermePronominal;
}

UniChaine XMLGenerateurConjugaisons::DonneHomographes() const
{
    // Built in a string of its own, so monTexte and an article in progress are left untouched.
    UniChaine suite;
    EcrisPronominal(suite);
    return suite;
}

void XMLGenerateurConjugaisons::EcrisAuxiliaire(int sorte, bool actif)
{
    using namespace XMLVocConjugaisons;
    if (sorte < 0 || sorte >= kNbSections) return;
    // The empty form stays in effect for the sections written afterwards, until the guard of the
    // calling method puts the list back. In a full table this reaches the periphrastic section too
    // when a compound one precedes it.
    if (sorte == kAvoir || sorte == kEtre) MetsFormeASurligner(UniChaine());
    const Section& section = kSections[sorte];
    UniChaine piece;
    monTexte += piece.Format(kOuvreAuxiliaire, &section.ident, &DonneVraiFaux(actif));
    monTexte += kType.ouvrante;
    monTexte += section.titre;
    monTexte += kType.fermante;
    if (!mesNotesAuxiliaire[sorte].EstVide()) {
        monTexte += piece.Format(kOuvreZoneNoteConjugaison, mesNosNoteAuxiliaire[sorte], &section.ident,
                                 &DonneVraiFaux(sorte == kSimple));
        monTexte += mesNotesAuxiliaire[sorte];
        monTexte += XMLVocOuvrage::kFermeZoneNote;
    }
    for (const ModeDeSection& mode : section.modes) {
        monTexte += piece.Format(kOuvreMode, &kModes[mode.mode].ident, &kModes[mode.mode].type);
        for (const int temps : mode.temps) EcrisTemps(temps);
        monTexte += kFermeMode;
    }
    monTexte += kFermeAuxiliaire;
}

void XMLGenerateurConjugaisons::EcrisTemps(int temps)
{
    using namespace XMLVocConjugaisons;
    const Temps& t = kTemps[temps];
    UniChaine piece;
    monTexte += piece.Format(kOuvreTemps, &t.ident);
    monTexte += kType.ouvrante;
    EcrisTexte(t.etiquette, monTexte);
    monTexte += kType.fermante;
    // Only slots 4, 5, 16, 17, 28 and 29 are subjunctive. When such a slot has no usable form the
    // complement is left out, but the tense and its label are still written.
    if (t.mode == kSubjonctif && AUneForme(mesConjugaisons[temps])) {
        monTexte += XMLVocOuvrage::kOuvreComplement;
        EcrisTexte(kComplementSubjonctif, monTexte);
        monTexte += XMLVocOuvrage::kFermeComplement;
    }
    EcrisConjugaisons(mesConjugaisons[temps]);
    monTexte += kFermeTemps;
}

void XMLGenerateurConjugaisons::EcrisConjugaisons(const ListeConjugaison& lignes)
{
    std::u16string flexion;
    for (const auto& ligne : lignes) {
        // The buffer is shared by the rows to avoid an allocation for each, and
        // AjouteFlexionBalisee appends, so without this each row would repeat the forms before it.
        // A row with a null form is still written, with an empty inflection.
        flexion.clear();
        AjouteFlexionBalisee(*ligne, flexion);
        EcrisLigne(ligne->monPronom, flexion);
    }
}

void XMLGenerateurConjugaisons::EcrisLigne(const UniChaine* pronom, std::u16string& flexion)
{
    using namespace XMLVocConjugaisons;
    const FormatCoupe& ouverture = OuvertureConjugaison();
    monTexte += ouverture.avant;
    if (pronom != nullptr) monTexte += DonneTexteInsecable(*pronom);
    monTexte += ouverture.apres;
    monTexte += kFlexion.ouvrante;
    // Ampersands are escaped and the markup of the form passes.
    RendsInsecable(flexion);
    EcrisTexte(Depuis(flexion), monTexte);
    monTexte += kFlexion.fermante;
    monTexte += kFermeConjugaison;
}

void XMLGenerateurConjugaisons::EcrisRenvoiSubjonctif()
{
    // A copy, because EcrisLigne modifies the text it receives.
    std::u16string renvoi(XMLVocConjugaisons::kRenvoiSubjonctif.Vue());
    EcrisLigne(nullptr, renvoi);
}

// Goes through all the slots in numeric order, including 19 and 31, which the table does not show.
// Forms "a" and "b" in one slot and "c" in the next give "a, b", then the slot separator and "c",
// with nbSeparateurs at 2.
UniChaine XMLGenerateurConjugaisons::DonneResume(int longueurMax, std::uint8_t& nbSeparateurs) const
{
    nbSeparateurs = 0;
    std::u16string r;
    bool premier = true;
    for (const ListeConjugaison& lignes : mesConjugaisons) {
        int gardees = 0;
        for (const auto& ligne : lignes) {
            if (ligne->maForme == nullptr || ligne->maForme->EstVide()) continue;
            const std::u16string_view forme = ligne->maForme->Vue();
            const std::u16string_view pronom =
                ligne->monPronom != nullptr ? ligne->monPronom->Vue() : std::u16string_view();
            if (!premier) {
                // gardees counts the rows kept in the current slot: at 0, this row is the first of
                // its slot and the separator between slots is due. Skipped rows and empty slots
                // therefore add no separator.
                r += gardees != 0 ? kSeparateurLignes : kSeparateurTemps;
                if (nbSeparateurs < kMaxSeparateurs) ++nbSeparateurs;
            }
            if (!pronom.empty()) {
                r += pronom;
                // A pronoun ending in an apostrophe joins the form directly, as in "j'aime";
                // others take a space, as in "tu aimes".
                if (!UniCaractere::EstApostrophe(pronom.back())) r += u' ';
            }
            r += forme;
            premier = false;
            ++gardees;
            // Tested after the row is added, so the result can be longer than longueurMax and ends
            // on a complete form. A maximum of 0 still returns the first row whole.
            if (static_cast<int>(r.size()) > longueurMax) return Depuis(r);
        }
    }
    return Depuis(r);
}
