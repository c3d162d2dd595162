/*
 * Builds lexeme records from the lexicon and answers questions on their traits, sememes, senses,
 * spelling, inflected forms and descriptive texts. Initialise has the trait reader fill a
 * temporary collector, then keeps its two arrays in pool memory, closed by a zero entry at which
 * the later walks stop. The spelling is worked out on first demand and kept, together with the
 * stem that inflection starts from. DonneFormeFlechie builds a form in a local buffer from trait
 * texts, the lemma or an ending model. Kept texts come from the pool monTas, so without it several
 * methods give null or an empty text.
 */
#include "engine/lexicon/Lexie.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>

#include "base/bytes/CasseMots.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/FormatageTextes.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EtiquettesRemarques.h"
#include "engine/lexicon/FlexionNominale.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/LstAlertes.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/lexicon/TableDegresSens.h"
#include "engine/lexicon/TablesCooc.h"

namespace {

// Copies byte by byte into pool memory. nb has to count the ending zero entry, because the walks
// over the copy have no other stop.
template <typename E>
E* CopieTableau(Tas* tas, const E* source, int32_t nb)
{
    auto* copie = static_cast<E*>(tas->Alloue(sizeof(E) * static_cast<uint64_t>(nb)));
    std::memcpy(static_cast<void*>(copie), static_cast<const void*>(source), sizeof(E) * static_cast<size_t>(nb));
    return copie;
}

// The collector of the records read on a thread. A new collector clears its
// hundred places, which cost more than reading most entries: the records
// read one after another take this one, and give back the places they wrote
// (the readers write places only by appending, from the first on, or by
// emptying it all), so that it is, for the next, as a new one. A record read
// while another is being read (a personal verb reads its model) takes a new
// one.
class CollecteurTraits {
public:
    // The first collector alive on a thread borrows the shared one. One created while that is
    // still in use allocates its own, so the outer reading keeps its entries.
    CollecteurTraits()
    {
        if (!tPris) {
            tPris = true;
            monRecueil = &tPartage;
        } else {
            monPropre = std::make_unique<RecueilTraits>();
            monRecueil = monPropre.get();
        }
    }
    ~CollecteurTraits()
    {
        // A collector with its own storage has nothing to give back. It must leave tPris alone,
        // since the outer collector still holds the shared one.
        if (monPropre != nullptr) return;
        RecueilTraits& r = *monRecueil;
        const int32_t nbTraits = std::clamp<int32_t>(r.monNbTraits, 0, RecueilTraits::kMaxTraits);
        const int32_t nbSememes = std::clamp<int32_t>(r.monNbSememes, 0, RecueilTraits::kMaxSememes);
        // The place at index nbTraits is cleared too, because Initialise writes the ending entry
        // there: 3 traits mean places 0 to 3.
        for (int32_t i = 0; i <= nbTraits; ++i) r.mesTraits[i] = TraitLexie{};
        for (int32_t i = 0; i <= nbSememes; ++i) r.mesSememes[i] = SememeLexie{};
        r.monNbTraits = 0;
        r.monNbSememes = 0;
        tPris = false;
    }
    CollecteurTraits(const CollecteurTraits&) = delete;
    CollecteurTraits& operator=(const CollecteurTraits&) = delete;
    RecueilTraits& operator*() const { return *monRecueil; }

private:
    static thread_local RecueilTraits tPartage;
    static thread_local bool tPris;
    std::unique_ptr<RecueilTraits> monPropre;
    RecueilTraits* monRecueil = nullptr;
};
thread_local RecueilTraits CollecteurTraits::tPartage;
thread_local bool CollecteurTraits::tPris = false;

}  // namespace

Lexie::Lexie() = default;

// The morphological fields are set before Initialise runs, because Initialise hands this record to
// the trait reader. A maLongueurFormeFixe of -1 stands for no fixed length, which is what
// DonneFormeFlechie tests before it cuts a form.
bool Lexie::InitialiseAvecMorpho(ServicesAnalexLexie* analex, int32_t adresse, int32_t position, const char* forme,
                                 int longueur, uint16_t categorie, uint16_t codeEntree, int32_t codeMorpho,
                                 int32_t valeurMorpho)
{
    monCodeMorpho = codeMorpho;
    maValeurMorpho = valeurMorpho;
    monCodeMorphoSecond = 0;
    maLongueurFormeFixe = -1;
    return Initialise(analex, adresse, position, forme, longueur, categorie, codeEntree);
}

bool Lexie::Initialise(ServicesAnalexLexie* analex, int32_t adresse, int32_t position, const char* forme, int longueur,
                       uint16_t categorie, uint16_t codeEntree)
{
    Tas* tasMots = analex != nullptr ? analex->DonneTasMots() : nullptr;
    // Nothing has been changed yet when this fails, so the record keeps its former state.
    if (tasMots == nullptr) return false;
    monAnalex = analex;
    monTas = tasMots;

    MetsAdresse(adresse);
    // A lexicon entry's lexeme number is the id of its entry position (the
    // readers need it for the texts of the entry).
    if (!estLexieUsager) {
        // An id of 0 or less, or a dictionary without data, leaves monNoLexie as it was.
        const Dico* dico = analex->DonneDico();
        const DonneesZaduzodu* donnees = dico != nullptr ? dico->DonneDonnees() : nullptr;
        const int32_t id = donnees != nullptr ? donnees->DonneTables().DonneNoLexie(static_cast<uint32_t>(adresse)) : 0;
        if (id > 0) monNoLexie = id;
    }
    // LisTraits starts reading here and replaces the position with the one the reader returns.
    maPositionLecture = position;
    maCategorie = categorie;
    monCodeEntree = codeEntree;

    // The collector is empty: both counts 0, every place at its initial
    // value.
    const CollecteurTraits collecteur;
    RecueilTraits& recueil = *collecteur;

    MetsCasse(categorie == 67 || categorie == 68 ? 6 : 1);
    if (longueur != 0) MetsForme(forme, longueur);
    // These resets stand before LisTraits on purpose: the reader receives this record, and a reset
    // after it would wipe out whatever it had stored in these fields.
    monIndicateurF = 0;
    aSensRepertorie = 0;
    maFormeVariante = nullptr;
    maGraphieVariante = nullptr;
    aCodeMorphoVariante = 0;

    LisTraits(recueil);

    // The readers fill at most 64 traits and 36 sememes: the last place of
    // each array takes the ending entry.
    const int32_t nbTraits = std::clamp<int32_t>(recueil.monNbTraits, 0, RecueilTraits::kMaxTraits);
    // With no trait the array pointer is left alone and no lone ending entry is allocated; the
    // queries test the pointer for null before walking.
    if (nbTraits > 0) {
        recueil.mesTraits[nbTraits] = TraitLexie{};
        MetsTraits(CopieTableau(monTas, recueil.mesTraits, nbTraits + 1), nbTraits + 1);
    }
    const int32_t nbSememes = std::clamp<int32_t>(recueil.monNbSememes, 0, RecueilTraits::kMaxSememes);
    if (nbSememes > 0) {
        recueil.mesSememes[nbSememes] = SememeLexie{};
        // In the analyser's pool, one copy for every record of the same
        // sememes (the clones share it).
        mesSememes = monAnalex->DonneSememes(recueil.mesSememes, nbSememes + 1);
        // When the analyser gives no shared copy, the record makes its own in the pool. In both
        // cases the count kept includes the ending entry.
        if (mesSememes == nullptr) mesSememes = CopieTableau(monTas, recueil.mesSememes, nbSememes + 1);
        monNbSememes = nbSememes + 1;
    }

    // The answer is cached once the trait array is in place; asked before MetsTraits, ATrait would
    // not see the traits just read.
    MetsATrait1243(ATrait(1243));
    return true;
}

// Looks the class up by lexeme number. A user lexeme, or a dictionary without data, has class 0.
int32_t Lexie::DonneClasse() const
{
    if (estLexieUsager) return 0;
    const Dico* dico = DonneDico();
    const DonneesZaduzodu* donnees = dico != nullptr ? dico->DonneDonnees() : nullptr;
    return donnees != nullptr ? donnees->DonneTables().DonneClasse(monNoLexie) : 0;
}

NiveauDeTRIE* Lexie::DonneNiveauLexique() const
{
    Dico* dico = DonneDico();
    return dico != nullptr && dico->EstOuvert() ? &dico->DonneNiveau1() : nullptr;
}

// Without an open dictionary the collector simply stays empty: Initialise then still succeeds,
// with a record that has gained no traits or sememes.
void Lexie::LisTraits(RecueilTraits& recueil)
{
    if (const NiveauDeTRIE* niveau = DonneNiveauLexique())
        maPositionLecture = niveau->LisListeTraits(maPositionLecture, recueil, *this);
}

void Lexie::AjouteTraitsParDefaut(RecueilTraits& recueil)
{
    if (monAnalex != nullptr) monAnalex->AjouteTraitsParDefaut(recueil);
}

// Appends a pair to a list created on first use. Both the list and the pairs live in the pool; a
// code already present is not looked for, so repeated codes pile up in call order. Without a pool
// the pair is dropped.
void Lexie::AjoutePaireCodeValeur(int16_t code, int32_t valeur)
{
    if (monTas == nullptr) return;
    if (mesPaires == nullptr) mesPaires = new (monTas) Liste(monTas);
    auto* paire = static_cast<PaireCodeValeur*>(monTas->Alloue(sizeof(PaireCodeValeur)));
    paire->monCode = code;
    paire->maValeur = valeur;
    mesPaires->AjouteFin(paire);
}

namespace {

// Where ATrait finds a code: in the trait list, nowhere (the semantic
// traits 1454 to 2008, the codes above 2702 but 2940), or among the values
// 255 to 274 or 2389 to 2413; one look-up for the codes up to 2940.
enum : uint8_t { kCodeListe, kCodeAbsent, kCodeValeur255, kCodeValeur2389 };
constexpr int kDernierCodeRange = 2940;
// Sorts the codes at compile time so that ATrait needs one array access instead of a chain of
// range tests. Code 2940 is the only one above 2702 that is still looked for in the list.
constexpr std::array<uint8_t, kDernierCodeRange + 1> ConstruisRangementCodes()
{
    std::array<uint8_t, kDernierCodeRange + 1> t{};
    for (int code = 0; code <= kDernierCodeRange; ++code) {
        uint8_t r = kCodeListe;
        if ((code >= 1454 && code <= 2008) || (code > 2702 && code != 2940)) {
            r = kCodeAbsent;
        } else if (code >= 255 && code <= 274) {
            r = kCodeValeur255;
        } else if (code >= 2389 && code <= 2413) {
            r = kCodeValeur2389;
        }
        t[static_cast<std::size_t>(code)] = r;
    }
    return t;
}
constexpr std::array<uint8_t, kDernierCodeRange + 1> kRangementCodes = ConstruisRangementCodes();

// For each code up to 2940, the first code from it on that ATrait does not
// look for in the trait list (2941 when there is none): a range from a code
// on is kept in the list alone when it ends before that code.
constexpr std::array<uint16_t, kDernierCodeRange + 1> ConstruisProchainsHorsListe()
{
    std::array<uint16_t, kDernierCodeRange + 1> t{};
    uint16_t prochain = kDernierCodeRange + 1;
    // Walking down from the top lets each code inherit the nearest excluded code above it. From
    // 250 that is 255, from 275 it is 1454, and from 2940 there is none, hence 2941.
    for (int code = kDernierCodeRange; code >= 0; --code) {
        if (kRangementCodes[static_cast<std::size_t>(code)] != kCodeListe) prochain = static_cast<uint16_t>(code);
        t[static_cast<std::size_t>(code)] = prochain;
    }
    return t;
}
constexpr std::array<uint16_t, kDernierCodeRange + 1> kProchainsHorsListe = ConstruisProchainsHorsListe();

}  // namespace

// Answers from one of three places: the two value arrays, where nonzero means present, or the
// trait list. The value and sense come from the list alone. For a code of the value arrays, an
// excluded code or a missing list, *valeur is not written, so callers set it to 0 beforehand.
bool Lexie::ATrait(int code, int32_t* valeur, uint8_t* sens) const
{
    // A negative code is looked for in the list, a code past 2940 nowhere.
    const auto u = static_cast<unsigned>(code);
    uint8_t rangement = code < 0 ? kCodeListe : kCodeAbsent;
    if (u <= static_cast<unsigned>(kDernierCodeRange)) rangement = kRangementCodes[u];
    if (rangement != kCodeListe) {
        if (rangement == kCodeValeur255) return mesValeurs255[code - 255] != 0;
        if (rangement == kCodeValeur2389) return mesValeurs2389[code - 2389] != 0;
        return false;
    }
    if (mesTraits == nullptr) return false;
    // Most codes asked are not in the list: its print answers at once.
    if (monEmpreinteValide && !(monEmpreinteTraits & BitEmpreinteTrait(code))) {
        // A clear bit proves the code absent; a set bit only sends the search on to the list. The
        // value is zeroed here as a failed walk would do.
        if (valeur != nullptr) *valeur = 0;
        return false;
    }
    return ChercheTrait(code, mesTraits, valeur, sens);
}

// Gives the first entry of the code, so a later entry with the same code is not seen. *valeur is 0
// after a failed search, while *sens is written on success alone.
bool Lexie::ChercheTrait(int code, const TraitLexie* tableau, int32_t* valeur, uint8_t* sens) const
{
    if (valeur != nullptr) *valeur = 0;
    if (tableau == nullptr) return false;
    for (const TraitLexie* t = tableau; t->monCode != 0; ++t) {
        if (t->monCode == code) {
            if (valeur != nullptr) *valeur = t->maValeur;
            if (sens != nullptr) *sens = t->monSens;
            return true;
        }
    }
    return false;
}

int32_t Lexie::DonneValeur255(int code) const
{
    return code >= 255 && code <= 274 ? mesValeurs255[code - 255] : 0;
}

// Values are stored one higher than their meaning, which keeps 0 free for "absent": a stored 5
// gives 4. A stored 1 gives 0, the same answer as an absent code, so only ATrait tells those two
// apart.
int32_t Lexie::DonneValeur2389(int code) const
{
    if (code < 2389 || code > 2413) return 0;
    const int32_t v = mesValeurs2389[code - 2389];
    return v == 0 ? 0 : v - 1;
}

// Values below 1 are refused because 0 in the array means that the trait is absent.
void Lexie::MetsValeur255(int code, int32_t v)
{
    if (code < 255 || code > 274 || v < 1) return;
    mesValeurs255[code - 255] = v;
    MetsMarque(0, 1);
}

void Lexie::MetsValeur2389(int code, int32_t v)
{
    if (code < 2389 || code > 2413 || v <= 0) return;
    mesValeurs2389[code - 2389] = v;
}

uint8_t Lexie::DonneValeurOctet(int code) const
{
    return code >= 307 && code <= 335 ? mesTraitsOctets[code - 307] : 0;
}

bool Lexie::EstLexieConnue9a78() const
{
    return Dico::ChercheLexieConnueParmi9a78(monNoLexie, nullptr);
}

Dico* Lexie::DonneDico() const
{
    return monAnalex != nullptr ? monAnalex->DonneDico() : nullptr;
}

// An offset of 0 in mesAlertes means that the lexeme has no alert list.
void Lexie::VerifieAlertes(typLien* cellule, int argument)
{
    if (mesAlertes == 0) return;
    LstAlertesAdj liste(mesAlertes, DonneDico());
    liste.VerifieAlertes(cellule, argument, nullptr);
}

namespace {

// A copy of n bytes (NUL-ended) in the pool; null without a pool or text.
char* CopieTexte(Tas* tas, const char* texte, int longueur)
{
    if (tas == nullptr || texte == nullptr || longueur < 0) return nullptr;
    return tas->CopieChaine(texte, static_cast<uint64_t>(longueur));
}

}  // namespace

// Copies the text unchanged, whatever the mode. The block holds the text, its NUL and 200 spare
// bytes: a text of 10 bytes gets 211.
char* Lexie::ConvertisTexte(const char* texte, int longueur, int /*mode*/)
{
    if (monTas == nullptr || texte == nullptr || longueur < 0) return nullptr;
    char* copie = static_cast<char*>(monTas->Alloue(static_cast<uint64_t>(longueur) + 201));
    std::memcpy(copie, texte, static_cast<std::size_t>(longueur));
    copie[longueur] = 0;
    return copie;
}

void Lexie::MetsGraphie(const char* texte, int longueur)
{
    if (char* copie = CopieTexte(monTas, texte, longueur)) maGraphie = copie;
}

// Form and length change together: when the copy cannot be made, both keep their former values.
// The stem length must stay true to the text, since CopieForme copies by count.
void Lexie::MetsForme(const char* texte, int longueur)
{
    // The length is kept in 16 bits.
    longueur = std::min(longueur, static_cast<int>(std::numeric_limits<int16_t>::max()));
    if (char* copie = CopieTexte(monTas, texte, longueur)) {
        maForme = copie;
        maLongueurForme = static_cast<int16_t>(longueur);
    }
}

void Lexie::MetsFormeVariante(const char* texte, int longueur)
{
    if (char* copie = CopieTexte(monTas, texte, longueur)) {
        maFormeVariante = copie;
        maLongueurVariante = longueur;
    }
}

// Allocates the work buffer once and then hands out the same one. A text left in it by one caller
// is overwritten by the next, so it has to be used or copied before then.
char* Lexie::DonneTampon()
{
    if (monTampon == nullptr && monTas != nullptr) monTampon = static_cast<char*>(monTas->Alloue(kTailleTampon));
    return monTampon;
}

// Takes over all the fields of the source, then puts back what belongs to this record: its code
// position, its pool and its analyser. A shallow copy goes on sharing the source's arrays and
// texts, which must therefore outlive it. A deep copy gets its own trait and sememe arrays.
void Lexie::CopieChampsLexie(const Lexie& source, Tas* tas, ServicesAnalexLexie* analex, bool profond)
{
    // Saved because the assignment below overwrites it.
    const int32_t positionCodes = maPositionCodes;
    *this = source;
    maPositionCodes = positionCodes;
    monTas = tas;
    monAnalex = analex;
    if (!profond) return;
    if (source.mesTraits != nullptr && source.monNbTraits > 0)
        mesTraits = CopieTableau(tas, source.mesTraits, source.monNbTraits);
    if (source.mesSememes != nullptr && source.monNbSememes > 0)
        mesSememes = CopieTableau(tas, source.mesSememes, source.monNbSememes);
    // A deep copy drops its reference lexeme, its variant texts and its work buffer. Left in
    // place, the buffer would be shared, and each record would write over the other's text.
    maLexieReference = nullptr;
    maGraphieVariante = nullptr;
    maFormeVariante = nullptr;
    monTampon = nullptr;
}

// TasDeClone settles which pool receives the copy; without one there is no clone. The new record
// starts with its default code position, which CopieChampsLexie keeps instead of the source's.
Lexie* Lexie::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) Lexie();
    copie->CopieChampsLexie(*this, cible, analex, profond);
    return copie;
}

// --- Trait and sense queries ---

namespace {

bool EstSemantique(int trait)
{
    return trait >= 1454 && trait <= 2008;
}

bool EstFonctionLexicale(int code)
{
    return code >= 705 && code <= 956;
}

// A qualified code into its class and trait; any other code is its own trait
// of class 0.
void DecodeTraitSemantique(int code, int& classe, int& trait)
{
    // Qualified codes lay the classes out in blocks of 555 traits. 10556 is 556 past the start:
    // 556 / 555 = 1 gives class 582, and the remainder 1 gives trait 1455. The highest code,
    // 14440, is trait 1454 of class 589.
    if (code >= 10000 && code <= 14440) {
        classe = 581 + (code - 10000) / 555;
        trait = 1454 + (code - 10000) % 555;
    } else {
        classe = 0;
        trait = code;
    }
}

}  // namespace

// Tells whether the lexeme has a trait in the range, both ends included.
bool Lexie::ATraitEntre(int premier, int dernier) const
{
    // A range that touches the value arrays or an excluded code needs ATrait for each code. 250 to
    // 260 is such a range: 255 to 260 live in mesValeurs255, which a walk of the list would miss.
    if (!CodesEnListe(premier, dernier)) return ATraitEntreUnParUn(premier, dernier);
    // Every code of the range is looked for in the list alone: one walk of
    // the list answers for all of them.
    if (mesTraits == nullptr) return false;
    for (const TraitLexie* t = mesTraits; t->monCode != 0; ++t) {
        if (t->monCode >= premier && t->monCode <= dernier) return true;
    }
    return false;
}

bool Lexie::ATraitEntreUnParUn(int premier, int dernier) const
{
    for (int code = premier; code <= dernier; ++code) {
        if (ATrait(code)) return true;
    }
    return false;
}

// Tells whether the list alone can answer for the whole range: 250 to 254 qualifies, 250 to 255
// does not.
bool Lexie::CodesEnListe(int premier, int dernier)
{
    if (premier < 0 || dernier > kDernierCodeRange) return false;
    // An empty range holds no code outside the list.
    if (premier > dernier) return true;
    // The tests above leave 0 <= premier <= dernier <= 2940 here, which keeps the index inside the
    // table.
    return kProchainsHorsListe[static_cast<std::size_t>(premier)] > dernier;
}

// Takes either a plain trait, searched in class 0, or a qualified code that carries its class.
// Trait 1645 is hidden while a reference lexeme is set. The early refusals do not write *valeur.
bool Lexie::ATraitSemantique(int code, int32_t* valeur) const
{
    int classe = 0;
    int trait = 0;
    DecodeTraitSemantique(code, classe, trait);
    if (!EstSemantique(trait)) return false;
    if (maLexieReference != nullptr && trait == 1645) return false;
    if (mesSememes == nullptr) return false;
    return ChercheSememe(classe, trait, mesSememes, valeur);
}

// A sememe that AccepteSememe refuses does not end the search: a later one of the same class and
// trait may still be taken. The value reported is maValeur, whatever the class.
bool Lexie::ChercheSememe(int classe, int trait, const SememeLexie* tableau, int32_t* valeur) const
{
    if (valeur != nullptr) *valeur = 0;
    if (tableau == nullptr) return false;
    for (const SememeLexie* s = tableau; s->monTrait != 0; ++s) {
        if (s->maClasse == classe && s->monTrait == trait && AccepteSememe(*s)) {
            if (valeur != nullptr) *valeur = s->maValeur;
            return true;
        }
    }
    return false;
}

// Decides whether a sememe counts. Its condition list hangs on maValeur2 when it has a class and
// on maValeur otherwise, and the weight found there must exceed 64: a list without a weight gives
// 128 and passes, a weight of 64 fails. When aSensRepertorie is set, a marked sememe also needs
// its sense to be in the degree table with a degree above 1.
bool Lexie::AccepteSememe(const SememeLexie& sememe) const
{
    const int32_t v = sememe.maClasse != 0 ? sememe.maValeur2 : sememe.maValeur;
    const uint8_t poids = static_cast<uint8_t>(ChercheCodeCondition(static_cast<uint32_t>(v), 2312) & 0xFF);
    if (poids <= 64) return false;
    if (aSensRepertorie == 0 || sememe.estMarque == 0) return true;
    return ASensRepertorie(sememe.monSens) && DonneDegreSens(sememe.monSens) > 1;
}

// Gives the code of the first record of the list, or 0 when the list is empty or cannot be read.
uint16_t Lexie::PremierCodeCondition(uint32_t decalage)
{
    IterCondCooc iter(decalage, 5);
    typCondCooc condition;
    return iter.Suivant(condition) ? condition.monCode : 0;
}

// Searches a kind-5 list for the first record of a group. What comes back depends on the group:
// the code itself for 2903 and 2311, the record's value for 2312, and for 2373 the first code of
// the nested list that the value points to. An unknown group reads the list to its end and gives
// 0.
uint32_t Lexie::ChercheCodeCondition(uint32_t decalage, int groupe)
{
    IterCondCooc iter(decalage, 5);
    typCondCooc c;
    while (iter.Suivant(c)) {
        switch (groupe) {
            case 2903:
                if (c.monCode >= 1387 && c.monCode <= 1389) return c.monCode;
                break;
            case 2311:
                if (c.monCode >= 2241 && c.monCode <= 2273) return c.monCode;
                break;
            case 2312:
                if (c.monCode == 2312) return c.maValeur;
                break;
            case 2373:
                if (c.monCode == 2373) return PremierCodeCondition(c.maValeur);
                break;
            default: break;
        }
    }
    // A missing weight counts as 128, so that AccepteSememe and DonnePoidsTrait treat an
    // unweighted list as acceptable. The other groups use 0 for "not found".
    return groupe == 2312 ? 128 : 0;
}

// Translates the stored value of a trait into the form its readers expect, with a rule for each
// family of codes. Values outside those families are stored with 3000 added, so 3012 gives 12. A
// missing trait gives 0.
uint16_t Lexie::DonneValeurTrait(int code) const
{
    int32_t v = 0;
    if (!ATrait(code, &v)) return 0;
    if (code == 442) {
        // One bit per value 2704 to 2719; any other value has no bit.
        const int32_t decalage = v - 2704;
        // A value of 2706 is 2 past the base and gives 1 << 2 = 4. The range test comes first
        // because a shift by a negative or larger amount would not give a bit of the 16.
        return decalage >= 0 && decalage <= 15 ? static_cast<uint16_t>(1u << decalage) : 0;
    }
    if (code == 2678 || (code >= 275 && code <= 282) || code == 437 || code == 441 || code == 461 ||
        (code >= 2640 && code <= 2645))
        return static_cast<uint16_t>(v);
    // 2930 replaces a value outside 2274 to 2310, so a caller can tell a present trait without a
    // usable value from a missing trait, which gives 0.
    if (code == 2536 || code == 2538 || code == 2551) return v >= 2274 && v <= 2310 ? static_cast<uint16_t>(v) : 2930;
    if (code >= 2681 && code <= 2684) return v == 0 ? 2930 : static_cast<uint16_t>(v - 3000);
    if (code >= 2481 && code <= 2483) {
        // Here the stored value is the offset of a condition list, and the result is that list's
        // first code, accepted between 2334 and 2352 only.
        const uint16_t premier = PremierCodeCondition(static_cast<uint32_t>(v));
        return premier >= 2334 && premier <= 2352 ? premier : 0;
    }
    if (code == 443) {
        // The rule number is the stored value less 3000, and the guide service turns it into an
        // index. Without the service the answer is 0.
        ServicesGuides* guides = DonneServicesGuides();
        return guides != nullptr ? static_cast<uint16_t>(guides->DonneIndexGuidePourRegle(v - 3000)) : 0;
    }
    return static_cast<uint16_t>(v - 3000);
}

// Gives 0 for a missing trait and 128 for one that carries no weight of its own.
uint8_t Lexie::DonnePoidsTrait(int code) const
{
    int32_t v = 0;
    if (!ATrait(code, &v)) return 0;
    // Trait 1069 borrows the weight of 1190 when that is present. The recursion goes one level
    // deep, since 1190 does not lead back here.
    if (code == 1069) return ATrait(1190) ? DonnePoidsTrait(1190) : 128;
    if (v == 0) return 128;
    // For these codes the value is the offset of a condition list, where the weight is the record
    // of code 2312.
    if ((code >= 2481 && code <= 2483) || code == 2488)
        return static_cast<uint8_t>(ChercheCodeCondition(static_cast<uint32_t>(v), 2312) & 0xFF);
    // Values 2704 to 2712 name places 0 to 8 of the weight table: 2706 reads place 2.
    if (v >= 2704 && v <= 2712) return DonneTablesCooc().DonnePoids(static_cast<uint32_t>(v - 2704));
    return 128;
}

// Finds an accepted sememe, then searches the condition list at its maValeur for one of the two
// groups that answer with a code. User lexemes and other groups get 0, as does a sememe that is
// missing or refused.
uint32_t Lexie::DonneCodeConditionSememe(int classe, int trait, int groupe) const
{
    if (!EstSemantique(trait) || (groupe != 2903 && groupe != 2311) || EstLexieUsager() || mesSememes == nullptr)
        return 0;
    int32_t v = 0;
    return ChercheSememe(classe, trait, mesSememes, &v) ? ChercheCodeCondition(static_cast<uint32_t>(v), groupe) : 0;
}

uint32_t Lexie::DonneCodeConditionSemantique(int code, int groupe) const
{
    int classe = 0;
    int trait = 0;
    DecodeTraitSemantique(code, classe, trait);
    return DonneCodeConditionSememe(classe, trait, groupe);
}

// Reads a trait's text into dest and returns its length. From the first check of dest on, dest is
// kept NUL-ended, so a failure reads as an empty text. Needs an open dictionary; the code decides
// which of the two levels is read and from which position.
int Lexie::DonneTexteTraitNiveaux(int code, int options, char* dest, int capacite, bool* marque)
{
    if (marque != nullptr) *marque = false;
    if (dest == nullptr || capacite <= 0) return 0;
    dest[0] = 0;
    Dico* dico = DonneDico();
    if (dico == nullptr || !dico->EstOuvert()) return 0;
    const bool niveau2 = (code >= 31 && code <= 42) || (code >= 45 && code <= 166) || (code >= 289 && code <= 371) ||
                         code == 459 || code == 460;
    int longueur = 0;
    if (niveau2) {
        // Second-level texts hang on the secondary index, and 0 means that the entry has none.
        if (monIndexSecondaire == 0) return 0;
        longueur = dico->DonneNiveau2().ChercheChaineDeCode(code, monIndexSecondaire, options, dest, capacite, marque);
    } else {
        // Codes 9 to 30 are read from their own position; the remaining first-level codes start
        // from where the trait reading left off.
        const int position = code >= 9 && code <= 30 ? maPositionCodes : maPositionLecture;
        longueur = dico->DonneNiveau1().ChercheChaineDeCode(code, position, options, dest, capacite, marque);
    }
    // The reader's length is brought into 0 to capacite - 1, so the NUL written next stays inside
    // dest.
    if (longueur < 0) longueur = 0;
    if (longueur >= capacite) longueur = capacite - 1;
    dest[longueur] = 0;
    return longueur;
}

int Lexie::DonneTexteTraitBrut(int code, int options, char* dest, int capacite, bool* marque)
{
    // The same split as in DonneTexteTraitNiveaux, and the two must agree: options are passed on
    // for second-level codes and replaced by 0 for first-level ones.
    const bool niveau2 = (code >= 31 && code <= 42) || (code >= 45 && code <= 166) || (code >= 289 && code <= 371) ||
                         code == 459 || code == 460;
    return DonneTexteTraitNiveaux(code, niveau2 ? options : 0, dest, capacite, marque);
}

// Lists the senses of the marked sememes, last sememe first. A sense carried by several marked
// sememes appears as many times.
void Lexie::DonneSensMarques(std::vector<uint8_t>& v) const
{
    v.clear();
    if (mesSememes != nullptr) {
        for (const SememeLexie* s = mesSememes; s->monTrait != 0; ++s) {
            if (s->estMarque != 0) v.push_back(s->monSens);
        }
    }
    std::reverse(v.begin(), v.end());
}

// Lists the senses of the traits 705 to 956, last entry first, repeats included.
void Lexie::DonneSensFonctions(std::vector<uint8_t>& v) const
{
    v.clear();
    if (mesTraits != nullptr) {
        for (const TraitLexie* t = mesTraits; t->monCode != 0; ++t) {
            if (EstFonctionLexicale(t->monCode)) v.push_back(t->monSens);
        }
    }
    std::reverse(v.begin(), v.end());
}

// The category decides where senses are kept: sememes for 45, traits for 51, the verb reading for
// 151. For another category v is left as it came, not emptied.
void Lexie::DonneSens(std::vector<uint8_t>& v) const
{
    switch (DonneCategorie()) {
        case 45: DonneSensMarques(v); break;
        case 51: DonneSensFonctions(v); break;
        case 151: DonneSensMarquesVerbe(v); break;
        default: break;
    }
}

bool Lexie::ASensRepertorie(int sens) const
{
    return sens >= 0 && ContientAssociation(DonneTableDegresSens(), DonneNoLexie(), static_cast<unsigned>(sens));
}

// Gives 0 for a negative sense or a missing table. The sign is tested before the cast, which would
// turn -1 into a huge key.
uint8_t Lexie::DonneDegreSens(int sens) const
{
    const TableAssociations* table = DonneTableDegresSens();
    if (table == nullptr || sens < 0) return 0;
    return DonneAssociation(table, DonneNoLexie(), static_cast<unsigned>(sens));
}

// Gathers the lexemes linked to one sense. The list followed is at maValeur2 for a sememe with a
// class and at maValeur for one without, the same choice as in AccepteSememe. The results go into
// a set, so a lexeme reached twice is kept once.
void Lexie::AjouteLexiesSememes(int sens, std::set<uint16_t>& ensemble) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesSememes == nullptr) return;
    for (const SememeLexie* s = mesSememes; s->monTrait != 0; ++s) {
        if (s->monSens != sens) continue;
        const int32_t v = s->maClasse != 0 ? s->maValeur2 : s->maValeur;
        articles->CollecteLexiesLiees(static_cast<uint32_t>(v), ensemble);
    }
}

// The counterpart for lexemes whose senses sit on traits: each trait from 705 to 956 with this
// sense adds the lexemes of the list at its value.
void Lexie::AjouteLexiesFonctions(int sens, std::set<uint16_t>& ensemble) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesTraits == nullptr) return;
    for (const TraitLexie* t = mesTraits; t->monCode != 0; ++t) {
        if (EstFonctionLexicale(t->monCode) && t->monSens == sens)
            articles->CollecteLexiesLiees(static_cast<uint32_t>(t->maValeur), ensemble);
    }
}

// Follows maValeur2 alone, whatever the sememe's class, and skips 0, which stands for no list
// here.
void Lexie::AjouteLexiesSecondes(int sens, std::set<uint16_t>& ensemble) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesSememes == nullptr) return;
    for (const SememeLexie* s = mesSememes; s->monTrait != 0; ++s) {
        if (s->monSens == sens && s->maValeur2 != 0)
            articles->CollecteLexiesLiees(static_cast<uint32_t>(s->maValeur2), ensemble);
    }
}

// Uses the same categories as DonneSens, so a sense number obtained there is looked up in the
// array it came from. Lexemes are added to the set; what it already holds stays.
void Lexie::AjouteLexiesLiees(int sens, std::set<uint16_t>& ensemble) const
{
    switch (DonneCategorie()) {
        case 45: AjouteLexiesSememes(sens, ensemble); break;
        case 51: AjouteLexiesFonctions(sens, ensemble); break;
        case 151: AjouteLexiesSecondes(sens, ensemble); break;
        default: break;
    }
}

// Describes the first sememe that has this sense; later ones with the same sense are not
// consulted. maValeur2 is passed ahead of maValeur, the reverse of the order in DonneGloseTexte.
std::string Lexie::DonneGloseSememe(int sens, int a, int b) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesSememes == nullptr) return {};
    for (const SememeLexie* s = mesSememes; s->monTrait != 0; ++s) {
        if (s->monSens == sens)
            return articles->DonneGloseSememe(s->maClasse, s->monTrait, s->maValeur2, s->maValeur, a, b);
    }
    return {};
}

// Uses the first trait between 705 and 956 with this sense. No match, no trait list or no article
// service gives an empty string.
std::string Lexie::DonneGloseFonction(int sens, int a, int b) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesTraits == nullptr) return {};
    for (const TraitLexie* t = mesTraits; t->monCode != 0; ++t) {
        if (EstFonctionLexicale(t->monCode) && t->monSens == sens)
            return articles->DonneGloseFonction(t->monCode, t->maValeur, a, b);
    }
    return {};
}

// Passes the whole lexeme along with the two values, maValeur first.
std::string Lexie::DonneGloseTexte(int sens, int a, int b) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesSememes == nullptr) return {};
    for (const SememeLexie* s = mesSememes; s->monTrait != 0; ++s) {
        if (s->monSens == sens) return articles->DonneGloseTexte(*this, s->maValeur, s->maValeur2, a, b);
    }
    return {};
}

// Picks the gloss maker by category, in step with DonneSens and AjouteLexiesLiees. A category
// added to one of the three switches has to be added to the others, or its senses would be listed
// without a gloss.
std::string Lexie::DonneGlose(const Lexie& lexie, int sens, int a, int b)
{
    switch (lexie.DonneCategorie()) {
        case 45: return lexie.DonneGloseSememe(sens, a, b);
        case 51: return lexie.DonneGloseFonction(sens, a, b);
        case 151: return lexie.DonneGloseTexte(sens, a, b);
        default: return {};
    }
}

// --- Spelling and inflected forms ---

namespace {

// Work buffers of the form operations: a trait text or a form with its
// alternatives, and room for the endings added to it.
constexpr int kTailleFormeTravail = 2 * NiveauDeTRIE::kMaxChaine;
constexpr char kApostrophe = '\xD5';  // ’ in Mac Roman

unsigned char AutreCasseSi(unsigned char c, int classeMin)
{
    return ClasseCar(static_cast<char>(c)) > classeMin ? InfoCar(static_cast<char>(c)).autreCasse : c;
}

// Copies n bytes into dest (capacite bytes), cut to fit; the length copied.
int CopieBornee(char* dest, int capacite, const char* source, int n)
{
    if (dest == nullptr || capacite <= 0) return 0;
    // One byte is kept for the NUL: a capacity of 8 holds at most 7 characters. A negative count
    // becomes 0.
    n = std::clamp(n, 0, capacite - 1);
    if (n > 0) std::memmove(dest, source, static_cast<size_t>(n));
    dest[n] = 0;
    return n;
}

// Appends a text in place when it fits.
void Ajoute(char* dest, int capacite, int& longueur, const char* texte)
{
    const int n = static_cast<int>(std::strlen(texte));
    // The ending goes in whole or not at all, and its NUL needs a place too: with capacity 8 and
    // length 6, "se" is left out, since 6 + 2 leaves no room for the NUL.
    if (longueur + n >= capacite) return;
    std::memcpy(dest + longueur, texte, static_cast<size_t>(n) + 1);
    longueur += n;
}

}  // namespace

// Works out the spelling and, with it, the stem used for inflection. Afterwards maForme and
// maGraphie point to the same text, and maLongueurForme says how many of its first bytes are the
// stem. A user lexeme's text is a full spelling, so the stem is found by taking the ending's
// length off; a lexicon stem is completed by adding the ending.
void Lexie::CalculeGraphie()
{
    const int genre = DonneGenre();
    const int nombre = DonneNombre();
    char texte[kTailleFormeTravail];
    texte[0] = 0;
    int longueur = 0;
    bool ajuste = false;
    Dico* dico = DonneDico();
    const bool ouvert = dico != nullptr && dico->EstOuvert();
    // An irregular case takes the spelling the entry keeps apart; a lexeme
    // that keeps its case («mmHg», trait 1420) has none and is written as
    // its form.
    if (DonneCasse() == 4 && (EstLexieUsager() || monIndexSecondaire != 0 || !ATrait(1420))) {
        if (EstLexieUsager()) {
            // Trait 2927 holds the user lexeme's text. Setting ajuste afterwards records that the
            // ending is already in it and must not be added again.
            longueur = DonneTexteTraitNiveaux(2927, 0x1000, texte, NiveauDeTRIE::kMaxChaine);
            ajuste = true;
        } else if (ouvert && monIndexSecondaire != 0) {
            longueur =
                dico->DonneNiveau2().ChercheChaineDeCode(5, monIndexSecondaire, 0, texte, NiveauDeTRIE::kMaxChaine);
        }
    } else {
        // A form already known is used as it stands; otherwise the spelling is rebuilt from the
        // entry's address in the lexicon.
        if (maLongueurForme > 0 && maForme != nullptr) {
            longueur = CopieBornee(texte, NiveauDeTRIE::kMaxChaine, maForme, maLongueurForme);
        } else if (EstLexieUsager()) {
            longueur = DonneTexteTraitNiveaux(2927, 0x1000, texte, NiveauDeTRIE::kMaxChaine);
            ajuste = true;
        } else if (ouvert) {
            longueur = dico->DonneNiveau1().RebatisGraphie(monAdresse, texte, NiveauDeTRIE::kMaxChaine);
        }
        longueur = std::clamp(longueur, 0, NiveauDeTRIE::kMaxChaine - 1);
        texte[longueur] = 0;
        if (longueur > 0) ConvertisCasse(texte, texte, longueur, DonneCasse());
    }
    longueur = std::clamp(longueur, 0, NiveauDeTRIE::kMaxChaine - 1);
    texte[longueur] = 0;
    // Taken before an ending is added below, so it goes on measuring the stem while longueur
    // grows.
    int longueurRadical = longueur;
    if (ajuste) {
        // The personal word's text is its spelling: the stem is shorter by
        // the masculine ending.
        if (genre <= 20)
            longueurRadical -= static_cast<int>(std::strlen(kModelesFlexion[genre].retire));
        else if (nombre == 0)
            longueurRadical -= 1;
        // An ending longer than the text would give a negative length; the stem is then empty.
        longueurRadical = std::max(longueurRadical, 0);
    } else if (monCodeMorpho != 0) {
        // The form is the stem: the masculine ending completes the spelling.
        // A stem of plural class 0 ends before the "l" of its -al, as the
        // masculine singular of the inflection does: the spelling takes the
        // "l" back (abbatia -> abbatial), under a feminine model too.
        if (genre <= 20) {
            Ajoute(texte, kTailleFormeTravail, longueur, kModelesFlexion[genre].retire);
            if (nombre == 0 && kModelesFlexion[genre].retire[0] == 0)
                Ajoute(texte, kTailleFormeTravail, longueur, kModelesFlexion[21].retire);
        } else if (nombre == 0)
            Ajoute(texte, kTailleFormeTravail, longueur, kModelesFlexion[21].retire);
    }
    if (monTas == nullptr) return;
    maGraphie = monTas->CopieChaine(texte, static_cast<uint64_t>(longueur));
    // Both pointers share one block, so the change of initial letter below shows in the stem as
    // well as in the spelling.
    maForme = maGraphie;
    maLongueurForme = static_cast<int16_t>(longueurRadical);
    if (maLexieReference != nullptr && longueur > 0)
        maGraphie[0] = static_cast<char>(AutreCasseSi(static_cast<unsigned char>(maGraphie[0]), 1));
    // Company and brand names are capitalised unless their second letter is
    // already a capital.
    if (longueur > 0 && EstNomDeSocieteOuMarque()) {
        // A text of one letter has no second letter to test and counts as not capitalised there.
        const bool secondeMajuscule = longueur >= 2 && (ClasseCar(maGraphie[1]) == kClasseMajConsonne ||
                                                        ClasseCar(maGraphie[1]) == kClasseMajVoyelle);
        if (!secondeMajuscule && ClasseCar(maGraphie[0]) <= 2) maGraphie[0] = InfoCar(maGraphie[0]).autreCasse;
    }
}

// Computes the spelling on the first call and reuses it after that. That first call also replaces
// maForme and maLongueurForme, so a caller that needs the earlier form must save it first. The
// result is an empty text rather than null.
const char* Lexie::DonneGraphie()
{
    if (maGraphie == nullptr) CalculeGraphie();
    return maGraphie != nullptr ? maGraphie : "";
}

// With a null dest the result is a new copy in the pool, uncut; otherwise the spelling is cut to
// fit dest.
char* Lexie::CopieGraphie(char* dest, int capacite)
{
    const char* graphie = DonneGraphie();
    const int n = static_cast<int>(std::strlen(graphie));
    if (dest == nullptr) return monTas != nullptr ? monTas->CopieChaine(graphie, static_cast<uint64_t>(n)) : nullptr;
    CopieBornee(dest, capacite, graphie, n);
    return dest;
}

// Copies the stem by its count, not up to a NUL: after CalculeGraphie maForme is the whole
// spelling and the stem is only its beginning. A stem length of 0 triggers the calculation first.
char* Lexie::CopieForme(char* dest, int capacite, int& longueur)
{
    if (maLongueurForme == 0) CalculeGraphie();
    longueur =
        maForme != nullptr ? CopieBornee(dest, capacite, maForme, maLongueurForme) : CopieBornee(dest, capacite, "", 0);
    return dest;
}

// Links this lexeme to a reference lexeme and switches its initial letter where AutreCasseSi
// allows it. When no spelling exists yet, CalculeGraphie makes the same change later, because it
// tests maLexieReference.
void Lexie::MetsLexieReference(Lexie* lexie)
{
    maLexieReference = lexie;
    if (lexie == nullptr || monTas == nullptr) return;
    if (maGraphie != nullptr) {
        // The text is copied before its first letter changes, since a shallow copy of the record
        // may point to the same block.
        maGraphie = monTas->CopieChaine(maGraphie, std::strlen(maGraphie));
        if (maGraphie[0] != 0)
            maGraphie[0] = static_cast<char>(AutreCasseSi(static_cast<unsigned char>(maGraphie[0]), 1));
    }
    if (maForme != nullptr && maLongueurForme > 0) {
        // The stem gets a block of its own, holding the stem bytes alone. From here on maForme and
        // maGraphie no longer share memory.
        maForme = monTas->CopieChaine(maForme, static_cast<uint64_t>(maLongueurForme));
        maForme[0] = static_cast<char>(AutreCasseSi(static_cast<unsigned char>(maForme[0]), 1));
    }
}

// Gives the lemma: a trait text when the options and indicators call for one, otherwise the
// spelling. Option 0x1000 considers trait 32 alone, and it shuts out the 0x40 branch even when 32
// is missing. With 0x40, the first of traits 36, 42 and 31 that is present wins, in that order. A
// null dest asks for a copy in the pool.
char* Lexie::DonneFormeCanonique(int options, char* dest, int capacite, int* longueurSortie)
{
    char texte[NiveauDeTRIE::kMaxChaine];
    int longueur = -1;
    if ((options & 0x1000) != 0) {
        if (monIndicateurC != 0 && ATrait(32)) longueur = DonneTexteTraitNiveaux(32, options, texte, sizeof texte);
    } else if ((options & 0x40) != 0 && monIndicateurC == 0 && monIndicateurD == 0) {
        for (int code : {36, 42, 31}) {
            if (ATrait(code)) {
                longueur = DonneTexteTraitNiveaux(code, options, texte, sizeof texte);
                break;
            }
        }
    }
    const char* source = texte;
    // -1 means that no trait was read. A trait that was read but has an empty text gives length 0
    // and is kept as the answer.
    if (longueur < 0) {
        source = DonneGraphie();
        longueur = static_cast<int>(std::strlen(source));
    }
    // Set to 0 first, so the null return just below reports no length.
    if (longueurSortie != nullptr) *longueurSortie = 0;
    if (dest == nullptr) {
        if (monTas == nullptr) return nullptr;
        if (longueurSortie != nullptr) *longueurSortie = longueur;
        return monTas->CopieChaine(source, static_cast<uint64_t>(longueur));
    }
    const int n = CopieBornee(dest, capacite, source, longueur);
    if (longueurSortie != nullptr) *longueurSortie = n;
    return dest;
}

// A missing or empty form counts as starting with a vowel. A small h counts as well; whether it
// allows elision is a matter for PermetElision.
bool Lexie::FormeCommenceParVoyelle() const
{
    if (maLongueurForme == 0 || maForme == nullptr) return true;
    const unsigned char classe = ClasseCar(maForme[0]);
    return classe == kClasseMinVoyelle || classe == kClasseMajVoyelle || maForme[0] == 'h';
}

// The text must start with a vowel or a small h, and either of the traits 1230 and 1229 on this
// lexeme forbids the elision.
bool Lexie::PermetElision(const char* texte) const
{
    if (texte == nullptr) return false;
    const unsigned char classe = ClasseCar(texte[0]);
    if (!(classe == kClasseMinVoyelle || classe == kClasseMajVoyelle || texte[0] == 'h')) return false;
    if (ATrait(1230)) return false;
    return !ATrait(1229);
}

// Adds a feminine or plural ending to the text in dest, in place. Traits decide first, and the
// ending model of RemplaceTerminaison serves when none applies. Nothing changes without option
// 0x40, nor for a lexeme with trait 337, 338, 339 or 346. longueur must give the text's length on
// entry and is updated.
void Lexie::AjouteTerminaisonReguliere(int type, int options, char* dest, int capacite, int& longueur) const
{
    if (dest == nullptr || capacite <= 0) return;
    if (ATrait(337) || ATrait(338) || ATrait(339) || ATrait(346) || (options & 0x40) == 0) return;
    longueur = std::clamp(longueur, 0, capacite - 1);
    if (type == kModeFeminin) {
        if (DonneGenre() == 22 || ATrait(2693)) return;
        if (ATrait(2686)) {
            Ajoute(dest, capacite, longueur, "e");
        } else if (ATrait(2687)) {
            // The last letter gives way to "se", so "creux" (5) is cut to 4 and becomes "creuse"
            // (6). The net gain is one byte, which is why longueur + 1 is compared with the
            // capacity.
            if (longueur >= 1 && longueur + 1 < capacite) {
                longueur -= 1;
                Ajoute(dest, capacite, longueur, "se");
            }
        } else if (ATrait(2688)) {
            // Two letters give way to three, as in "complet" (7), cut to 5 and ending as
            // "complète" (8). In Mac Roman the accented letter takes one byte, so the gain is
            // again one.
            if (longueur >= 2 && longueur + 1 < capacite) {
                longueur -= 2;
                Ajoute(dest, capacite, longueur, "ète"_mr);
            }
        } else {
            RemplaceTerminaison(kModeFeminin, dest, longueur, capacite);
        }
    } else if (type == kModePluriel) {
        // A lexeme of number 5 takes no plural ending unless trait 2699 allows it.
        if (DonneNombre() == 5 && !ATrait(2699)) return;
        if (ATrait(2697)) return;
        if (ATrait(2698))
            Ajoute(dest, capacite, longueur, "s");
        else if (ATrait(2700))
            Ajoute(dest, capacite, longueur, "x");
        else
            RemplaceTerminaison(kModePluriel, dest, longueur, capacite);
    }
    dest[longueur] = 0;
}

// Answers for lexemes with trait 2678 alone, adding options 0x40 and 0x100. For the others
// longueur is 0 and dest is not touched, so the length is what a caller should test.
void Lexie::DonneFormeFlechieParticuliere(int mode, int genre, int nombre, int combinaison, int options, char* dest,
                                          int capacite, int& longueur, char* marque)
{
    longueur = 0;
    if (ATrait(2678))
        DonneFormeFlechie(mode, genre, nombre, combinaison, options | 0x140, dest, capacite, longueur, marque);
}

// Runs the inflection on the variant stem when there is one. The variant's code, form and spelling
// take the place of the lexeme's own fields during the call and are put back after it. A return
// added between the exchange and the restoration would leave the lexeme with its variant's fields.
void Lexie::DonneFormeFlechieVariante(int mode, int genre, int nombre, int combinaison, int options, char* dest,
                                      int capacite, int& longueur, char* marque)
{
    // This bit tells DonneFormeFlechie that the variant has been dealt with; without it the two
    // methods would call each other without end.
    options |= 0x8000;
    if (maFormeVariante == nullptr) {
        DonneFormeFlechie(mode, genre, nombre, combinaison, options, dest, capacite, longueur, marque);
        return;
    }
    // Forces the lexeme's own spelling to be computed while its own fields are still in place, so
    // the values saved next are the final ones.
    DonneGraphie();
    const int32_t codeMorpho = monCodeMorpho;
    char* forme = maForme;
    const int16_t longueurForme = maLongueurForme;
    char* graphie = maGraphie;
    monCodeMorpho = monCodeMorphoVariante;
    maForme = maFormeVariante;
    // The variant's length is kept in a wider field and has to fit the 16 bits of maLongueurForme.
    maLongueurForme = static_cast<int16_t>(std::clamp<int32_t>(maLongueurVariante, 0, INT16_MAX));
    maGraphie = maGraphieVariante;
    // The variant's spelling is computed once, from the fields just exchanged, and kept for later
    // calls.
    if (maGraphie == nullptr) {
        CalculeGraphie();
        maGraphieVariante = maGraphie;
        // CalculeGraphie made maForme the spelling: the variant's stem stays.
        maForme = maFormeVariante;
        maLongueurForme = static_cast<int16_t>(std::clamp<int32_t>(maLongueurVariante, 0, INT16_MAX));
    }
    DonneFormeFlechie(mode, genre, nombre, combinaison, options, dest, capacite, longueur, marque);
    monCodeMorpho = codeMorpho;
    maForme = forme;
    maLongueurForme = longueurForme;
    maGraphie = graphie;
}

namespace {

// Bit 9 of the morphological code: the entry lists the lexeme's other whole
// forms.
constexpr int32_t kBitFormesEntieresMorpho = 0x200;

}  // namespace

// Produces one inflected form in dest; longueur 0 means that there is none. combinaison selects
// it: 5 masculine singular, 6 masculine plural, 9 feminine singular, 10 feminine plural, 12 the
// lemma, 15 the plural of the text already in dest. A 0 is worked out from genre and nombre.
// Particular forms from the traits are tried first when allowed, then listed forms or an ending
// model according to the chosen gender and number. Alternatives are separated by "/".
void Lexie::DonneFormeFlechie(int mode, int genre, int nombre, int combinaison, int options, char* dest, int capacite,
                              int& longueur, char* marque)
{
    longueur = 0;
    // dest is not emptied here, because combination 15 takes its input from it.
    if (dest == nullptr || capacite <= 0) return;
    const int categorie = DonneCategorie();
    if (categorie < 42 || categorie > 150) {
        dest[0] = 0;
        return;
    }
    // The first entry goes through DonneFormeFlechieVariante, which comes back with the bit set.
    // The bit stays in options, so the inner calls made further down do not exchange the variant's
    // fields a second time.
    if ((options & 0x8000) == 0) {
        DonneFormeFlechieVariante(mode, genre, nombre, combinaison, options | 0x8000, dest, capacite, longueur, marque);
        return;
    }
    // Option 0x800 is an alias for 4, which makes the reader below use DonneTexteTraitBrut.
    if ((options & 0x800) != 0) options = (options & ~0x800) | 4;
    // User lexemes give up the particular forms of 0x40 and use the second choice of gender and
    // number.
    if (EstLexieUsager()) options = (options & ~0x40) | 0x1000;
    // A genre of 2 and a nombre of 2 give 2 + 4 * 2 = 10; genre 1 with nombre 2 gives 6. Values
    // other than 2 count as 1.
    if (combinaison == 0) combinaison = (nombre == 2 ? 2 : 1) + 4 * (genre == 2 ? 2 : 1);

    const bool second = (options & 0x1000) != 0;
    const int g = DonneGenreChoisi(second);
    const int n = DonneNombreChoisi(second);
    // Trait 2678 must be present as well as the option; with either missing, the particular forms
    // are skipped in the cases below.
    const bool particulieres = (options & 0x40) != 0 && ATrait(2678);
    const bool elision = (options & 1) != 0 && (options & 0x400) != 0;
    const int optionsNiveau12 = options & 0x1000;

    // The text is built here, then copied into dest cut to its capacity.
    char texte[kTailleFormeTravail];
    texte[0] = 0;
    int lg = 0;
    // Whether the text came from the lemma or a trait read as is (no case
    // applied to it then).
    bool direct = false;

    // Reads one trait text into texte and returns its length, so a caller can test for an empty
    // result. Codes 9 to 30 leave direct false, which lets the lexeme's case be applied at the
    // end.
    auto lis = [&](int code, int optionsNiveau) {
        lg = (options & 4) != 0 ? DonneTexteTraitBrut(code, optionsNiveau, texte, NiveauDeTRIE::kMaxChaine)
                                : DonneTexteTraitNiveaux(code, optionsNiveau, texte, NiveauDeTRIE::kMaxChaine);
        direct = code < 9 || code > 30;
        return lg;
    };
    // Reads the first trait of the list that the lexeme has. It returns true once a trait is
    // found, even if its text turns out empty.
    auto lisPremier = [&](std::initializer_list<int> codes) {
        for (int code : codes) {
            if (ATrait(code)) {
                lis(code, options);
                return true;
            }
        }
        return false;
    };
    auto lemme = [&] {
        DonneFormeCanonique(options, texte, NiveauDeTRIE::kMaxChaine, &lg);
        direct = true;
    };
    auto vide = [&] {
        lg = 0;
        texte[0] = 0;
    };
    // Supplies the stem for the ending models. With trait 2098 and option 0x1000 the lemma serves
    // instead, unless a fixed length was set: then the form is cut to the shorter of that length
    // and the stem's.
    auto formeTrouvee = [&](char* sortie, int& l) {
        if (!ATrait(2098) || (options & 0x1000) == 0) {
            CopieForme(sortie, NiveauDeTRIE::kMaxChaine, l);
        } else {
            DonneFormeCanonique(options, sortie, NiveauDeTRIE::kMaxChaine, &l);
            if (maLongueurFormeFixe != -1 && maForme != nullptr)
                l = CopieBornee(sortie, NiveauDeTRIE::kMaxChaine, maForme,
                                std::min<int>(maLongueurFormeFixe, maLongueurForme));
        }
    };
    auto flechis = [&](int forme) {
        char radical[NiveauDeTRIE::kMaxChaine];
        int l = 0;
        formeTrouvee(radical, l);
        FormeFlechie(radical, l, texte, lg, forme, g, n);
        direct = false;
    };
    // These helpers pass 0x40 themselves, since AjouteTerminaisonReguliere does nothing without
    // it.
    auto pluriel = [&] { AjouteTerminaisonReguliere(kModePluriel, 0x40, texte, kTailleFormeTravail, lg); };
    auto feminin = [&] { AjouteTerminaisonReguliere(kModeFeminin, 0x40, texte, kTailleFormeTravail, lg); };
    // Each "/"-separated alternative of the feminine singular turned by f.
    auto parAlternative = [&](auto&& transforme) {
        // Asks for the feminine singular, cuts it at each "/", transforms the pieces one by one
        // and joins them again: with a plural in "s", "a/b" becomes "as/bs". The inner call uses
        // combination 9, which does not come back to this helper, so the recursion ends. False
        // means that there was no feminine singular, and texte is then empty.
        char feminin9[kTailleFormeTravail];
        int l9 = 0;
        DonneFormeFlechie(mode, genre, nombre, 9, options, feminin9, NiveauDeTRIE::kMaxChaine, l9, nullptr);
        vide();
        if (l9 == 0) return false;
        const char* p = feminin9;
        const char* fin = feminin9 + l9;
        while (p <= fin) {
            const char* barre = static_cast<const char*>(std::memchr(p, '/', static_cast<size_t>(fin - p)));
            const char* finAlt = barre != nullptr ? barre : fin;
            char alt[kTailleFormeTravail];
            int la = CopieBornee(alt, NiveauDeTRIE::kMaxChaine, p, static_cast<int>(finAlt - p));
            transforme(alt, la);
            // The slash is written only after earlier text, so an empty first piece leaves no
            // leading slash. The last byte of the buffer stays free for the NUL.
            if (lg > 0 && lg < kTailleFormeTravail - 1) texte[lg++] = '/';
            const int place = kTailleFormeTravail - 1 - lg;
            const int n2 = std::min(la, place);
            if (n2 > 0) std::memcpy(texte + lg, alt, static_cast<size_t>(n2));
            lg += std::max(n2, 0);
            texte[lg] = 0;
            if (barre == nullptr) break;
            p = barre + 1;
        }
        direct = false;
        return true;
    };

    // A determiner or an adjective of whole forms («le», «la», «les»; «ce»,
    // «cette», «ces»; «beau», «belle», «beaux»): the reading found in the
    // text is fixed in gender and number, and the lexeme's other forms are
    // those its entry lists (9 the feminine singular, 10 the plural, 11 the
    // feminine plural), the lemma being the masculine singular.
    if ((categorie == 53 || categorie == 51) && (DonneCodeMorpho() & kBitFormesEntieresMorpho) != 0) {
        // A form the list lacks is asked of the other cases below.
        const auto liste = [&](int code) {
            if (!ATrait(code)) return false;
            lis(code, optionsNiveau12);
            return true;
        };
        bool fait = false;
        switch (combinaison) {
            case 5:
                lemme();
                fait = true;
                break;
            case 6: fait = liste(10); break;
            case 9: fait = liste(9); break;
            // Without a feminine plural of its own the entry's common plural is used, as "les"
            // serves both genders.
            case 10: fait = liste(11) || liste(10); break;
            default: break;
        }
        // A 0 makes the switch below fall through to its default, which keeps the text just read.
        if (fait) combinaison = 0;
    }
    const int valeur275 = DonneValeurTrait(275);
    const bool exceptionParticuliere = particulieres && (ATrait(515) || ATrait(2699));
    switch (combinaison) {
        case 5: {
            if (marque != nullptr && valeur275 == 2241) *marque = 'y';
            // Gender 22 and number 5 have no masculine singular. In the third test, value 2241 in
            // a nonzero mode refuses the form only when marque is null: a caller that passes
            // marque receives the form together with the 'y'.
            const bool refuse =
                DonneGenre() == 22 || DonneNombre() == 5 || (mode != 0 && valeur275 == 2241 && marque == nullptr);
            if (refuse && !exceptionParticuliere) break;
            bool fait = false;
            if (particulieres) {
                if (ATrait(2695)) break;
                fait = lisPremier({42, 31, 36});
            }
            if (!fait) {
                // With trait 1228 the elision is done on the finished text at the end; otherwise
                // trait 19 supplies an elided form ready-made.
                if (elision && !ATrait(1228) && ATrait(19))
                    lis(19, options);
                else if (monIndicateurC != 0 && ATrait(32))
                    lis(32, options);
                else
                    lemme();
            }
            break;
        }
        case 6: {
            if (DonneGenre() == 22) break;
            if (marque != nullptr && valeur275 == 2241) *marque = 'y';
            if ((DonneNombre() == 4 || (mode != 0 && valeur275 == 2241 && marque == nullptr)) && !exceptionParticuliere)
                break;
            if (particulieres) {
                // The order matters: plurals listed as such come before a plural built from trait
                // 36, and the listed form 10 comes before one built from 42 or 31.
                if (lisPremier({22, 28, 30, 37})) break;
                if (ATrait(36)) {
                    lis(36, options);
                    pluriel();
                    break;
                }
                if (lis(10, 0x40) > 0) break;
                if (ATrait(42) || ATrait(31)) {
                    lis(ATrait(42) ? 42 : 31, options);
                    pluriel();
                    break;
                }
                if (ATrait(2699)) {
                    lemme();
                    pluriel();
                    break;
                }
                // Removes what an unsuccessful read may have left, so that the general rules start
                // from an empty text.
                vide();
            }
            // By chosen number: 6 and 3 repeat the lemma, 4 and 5 look for listed forms 10 and 12,
            // and the lower numbers use the ending model. If neither form is listed, 5 falls back
            // on the lemma while 4 leaves the text empty.
            if (n == 6 || n == 3) {
                lemme();
            } else if (n >= 4) {
                if (ATrait(10))
                    lis(10, optionsNiveau12);
                else if (ATrait(12))
                    lis(12, optionsNiveau12);
                else if (n == 5)
                    lemme();
            } else {
                flechis(kFormeMasculinPluriel);
            }
            break;
        }
        case 9: {
            if (DonneGenre() == 21 || DonneNombre() == 5) break;
            if (marque != nullptr && valeur275 == 2242) *marque = 'y';
            if (mode != 0 && valeur275 == 2242 && marque == nullptr) break;
            if (particulieres) {
                if (ATrait(2695)) break;
                if (lisPremier({29, 20, 38})) break;
                if (lisPremier({36, 42, 31})) {
                    feminin();
                    break;
                }
                if (lis(9, 0x40) > 0) break;
                vide();
            }
            // By chosen gender: 22 and 23 repeat the lemma, 24 reads the listed form 9, and models
            // up to 20 build the feminine from the stem. With elision, trait 18 is read for the
            // remaining genders above 20 unless 1228 is present.
            if (g == 22 || g == 23) {
                lemme();
            } else if (g > 20) {
                if (elision && !ATrait(1228))
                    lis(18, options);
                else if (g == 24)
                    lis(9, optionsNiveau12);
            } else {
                flechis(kFormeFemininSingulier);
            }
            break;
        }
        case 10: {
            if (DonneGenre() == 21 || DonneNombre() == 4) break;
            if (marque != nullptr && valeur275 == 2242) *marque = 'y';
            if (mode != 0 && valeur275 == 2242 && marque == nullptr) break;
            auto pluralise = [&](char* alt, int& la) {
                AjouteTerminaisonReguliere(kModePluriel, 0x40, alt, NiveauDeTRIE::kMaxChaine, la);
            };
            // alt is both input and output here: combination 15 reads the text up to its NUL and
            // writes the plural over it. The length la is reset on entry, so the NUL that
            // CopieBornee placed is what bounds the input.
            auto pluriel15 = [&](char* alt, int& la) {
                DonneFormeFlechie(mode, genre, nombre, 15, options, alt, NiveauDeTRIE::kMaxChaine, la, nullptr);
            };
            if (particulieres) {
                if (lisPremier({23, 27})) break;
                if (DonneGenre() == 22 && lisPremier({22, 30})) break;
                if (lis(10, 0x40) > 0) break;
                if (lis(11, 0x40) > 0) break;
                vide();
                // When no plural is listed, one is made from each alternative of the feminine
                // singular. If there is none of those either, the rules below take over.
                if (!ATrait(2695) && parAlternative(pluralise)) break;
            }
            // Numbers under 4 put the feminine singular into the plural. The higher ones prefer
            // the listed forms 11 and then 10; after that, number 5 falls back on the singular
            // form, while the others build a plural.
            if (n < 4) {
                parAlternative(pluriel15);
            } else if (ATrait(11)) {
                lis(11, optionsNiveau12);
            } else if (ATrait(10)) {
                lis(10, optionsNiveau12);
            } else if (n != 5) {
                parAlternative(pluriel15);
            } else if (ATrait(9)) {
                lis(9, optionsNiveau12);
            } else if (g > 20) {
                lemme();
            } else {
                flechis(kFormeFemininSingulier);
            }
            break;
        }
        case 12: lemme(); break;
        case 15: {
            // The text to put in the plural is dest itself, so it is copied before dest is
            // written. strnlen stops at the capacity if no NUL comes first.
            lg = CopieBornee(texte, NiveauDeTRIE::kMaxChaine, dest,
                             static_cast<int>(strnlen(dest, static_cast<size_t>(capacite))));
            // Number 6 is invariable. 2 takes "s", 1 with gender 22 takes "x", and the rest go
            // through the ending model.
            if (n != 6) {
                if (n == 2)
                    Ajoute(texte, kTailleFormeTravail, lg, "s");
                else if (n == 1 && g == 22)
                    Ajoute(texte, kTailleFormeTravail, lg, "x");
                else
                    RemplaceTerminaison(kModePluriel, texte, lg, kTailleFormeTravail);
            }
            direct = false;
            break;
        }
        default: break;
    }
    lg = std::clamp(lg, 0, kTailleFormeTravail - 1);
    texte[lg] = 0;

    if (lg > 0 && elision && ATrait(1228)) {
        // The one-letter y keeps its letter; moi and toi lose two.
        if (lg == 1 && texte[0] == 'y') {
        } else if (lg == 3 && (std::memcmp(texte, "moi", 3) == 0 || std::memcmp(texte, "toi", 3) == 0)) {
            lg -= 2;
        } else {
            // The final vowel gives way to the apostrophe: "que" drops to 2 letters and becomes
            // "qu’", "le" becomes "l’". A text shorter by one or two always has room for the sign.
            lg -= 1;
        }
        texte[lg++] = kApostrophe;
        texte[lg] = 0;
    }
    // Case is applied to texts built from a stem or read from codes 9 to 30; the lemma and the
    // other trait texts are kept as written. Case 1 needs no work, and a reference lexeme switches
    // this step off.
    if (lg > 0 && maLexieReference == nullptr && DonneCasse() != 1 && !direct) {
        const char* graphie = DonneCasse() == 4 ? DonneGraphie() : nullptr;
        char* p = texte;
        char* fin = texte + lg;
        while (p <= fin) {
            char* barre = static_cast<char*>(std::memchr(p, '/', static_cast<size_t>(fin - p)));
            char* finAlt = barre != nullptr ? barre : fin;
            const int la = static_cast<int>(finAlt - p);
            if (la > 0) {
                // Each alternative is converted in place as a word of its own. For case 4 the
                // pattern of capitals is then taken over from the lexeme's spelling.
                ConvertisCasse(p, p, la, DonneCasse());
                if (graphie != nullptr) TransfereCasseMot(graphie, static_cast<int32_t>(std::strlen(graphie)), p, la);
            }
            if (barre == nullptr) break;
            p = barre + 1;
        }
    }
    // The result reaches dest only now, cut to its capacity, and longueur gives the length after
    // the cut.
    longueur = CopieBornee(dest, capacite, texte, lg);
}

// For category 45, trait 1180 decides. For 68, the lexeme must be a company name (1532) or a
// trademark (1692) and must carry none of the five excluded traits, among them first name 1783,
// family name 1726 and place name 1524. In both cases a lexeme found by EstLexieConnue9a78 is
// refused.
bool Lexie::EstNomDeSocieteOuMarque() const
{
    const uint16_t categorie = DonneCategorie();
    if (categorie == 45) return ATrait(1180) && !EstLexieConnue9a78();
    if (categorie == 68) {
        if (!ATraitSemantique(1532) && !ATraitSemantique(1692)) return false;
        for (int trait : {1783, 1645, 1726, 1524, 1811}) {
            if (ATraitSemantique(trait)) return false;
        }
        return !EstLexieConnue9a78();
    }
    return false;
}

// --- Descriptions and trait texts ---

namespace {

// Raw trait texts and their formatted forms: the list formatter may lengthen
// a text by its separators, so the output has room for 200 more bytes.
constexpr int kTailleTexteBrut = 4 * NiveauDeTRIE::kMaxChaine;
constexpr int kAllongementFormat = 200;
// Stands before the last item of a list, where '@' separates the earlier ones;
// DonneDescriptionNomPropre builds its lists this way.
constexpr char kDernierSeparateur = '\xD6';

}  // namespace

bool Lexie::EstTraitRemarque(int code)
{
    return code == 347 || (code >= 349 && code <= 353) || code == 358 || code == 359 || (code >= 363 && code <= 365);
}

// Formats a text into a new pool block with 200 bytes to spare for what the formatter adds. A null
// text is formatted as an empty one; the result is null only without a pool.
char* Lexie::MetEnForme(const char* texte, int longueur, int style)
{
    if (monTas == nullptr) return nullptr;
    longueur = texte != nullptr ? std::max(longueur, 0) : 0;
    const int capacite = longueur + kAllongementFormat;
    auto* sortie = static_cast<char*>(monTas->Alloue(static_cast<uint64_t>(capacite)));
    int32_t n = longueur;
    FormateListe(style, texte != nullptr ? texte : "", sortie, static_cast<size_t>(capacite), n);
    return sortie;
}

// Splits a remark text at its first space into a label and the rest. In a text of 12 bytes with
// the space at 4, the label has 4 bytes and the rest 7. Both outputs are reset first, so a code
// that is no remark, or a text without a space, gives null and 0. An unknown label gives index 0
// as well.
void Lexie::DonneEtiquetteTrait(int code, char** reste, int* index)
{
    if (reste != nullptr) *reste = nullptr;
    if (index != nullptr) *index = 0;
    if (!EstTraitRemarque(code)) return;
    char texte[kTailleTexteBrut];
    const int n = DonneTexteTraitBrut(code, 0, texte, sizeof texte);
    const char* espace = static_cast<const char*>(std::memchr(texte, ' ', static_cast<size_t>(n)));
    if (espace == nullptr) return;
    const int avant = static_cast<int>(espace - texte);
    if (reste != nullptr && monTas != nullptr)
        *reste = monTas->CopieChaine(espace + 1, static_cast<uint64_t>(n - avant - 1));
    const int i = DonneIndexEtiquetteRemarque(texte, avant);
    if (index != nullptr && i >= 0) *index = i;
}

// Reads a trait's text, prepares it according to its code and formats it. The first byte of dest
// is a flag, 0x40 when the raw text began with '@' and 0 otherwise, and the text follows it.
// Callers must therefore use the returned pointer, which is dest + 1, and not the start of their
// buffer.
const char* Lexie::DonneTexteTraitMisEnForme(int code, int options, bool* retour, char* dest, int capacite, int style,
                                             bool avecRenvois, bool initialeChangee)
{
    if (retour != nullptr) *retour = false;
    if (dest == nullptr) {
        if (monTas == nullptr) return "";
        capacite = 1 + kTailleTexteBrut + kAllongementFormat;
        dest = static_cast<char*>(monTas->Alloue(static_cast<uint64_t>(capacite)));
    }
    // Two bytes are the least that can hold the flag and a NUL.
    if (capacite < 2) {
        if (capacite == 1) dest[0] = 0;
        return "";
    }
    dest[0] = 0;
    char* sortie = dest + 1;
    const int place = capacite - 1;
    sortie[0] = 0;
    if (EstTraitRemarque(code)) {
        char* reste = nullptr;
        DonneEtiquetteTrait(code, &reste, nullptr);
        if (reste != nullptr) CopieBornee(sortie, place, reste, static_cast<int>(std::strlen(reste)));
        return sortie;
    }
    char brut[kTailleTexteBrut];
    int n = DonneTexteTraitBrut(code, options, brut, sizeof brut, retour);
    if (code == 45) {
        if (!avecRenvois) {
            // The first byte of each item: a capital A to Z becomes the sign
            // 17 places before it.
            for (int i = 0; i < n; ++i) {
                const bool debutItem = i == 0 || brut[i - 1] == '@' || brut[i - 1] == kDernierSeparateur;
                // 'A' (65) becomes '0' (48) and 'J' becomes '9'. An item starts at the beginning
                // of the text or just after a separator.
                if (debutItem && brut[i] >= 'A' && brut[i] <= 'Z') brut[i] = static_cast<char>(brut[i] - 17);
            }
        } else {
            // Each item's 6-byte code is dropped; a doubled separator is one
            // literal byte.
            char sans[kTailleTexteBrut];
            int m = 0;
            int i = 0;
            bool debutItem = true;
            while (i < n) {
                if (debutItem) {
                    // The six bytes are jumped over without looking for separators in them; the
                    // minimum handles a last item shorter than six.
                    i += std::min(6, n - i);
                    debutItem = false;
                    continue;
                }
                const char c = brut[i];
                // Tested before the single separator, or the pair would be taken for the start of
                // a new item and six bytes of real text would be lost. Both bytes are copied. The
                // output cannot outgrow the input, so the buffer of equal size is enough.
                if ((c == '@' || c == kDernierSeparateur) && i + 1 < n && brut[i + 1] == c) {
                    sans[m++] = c;
                    sans[m++] = c;
                    i += 2;
                    continue;
                }
                sans[m++] = c;
                ++i;
                if (c == '@' || c == kDernierSeparateur) debutItem = true;
            }
            std::memcpy(brut, sans, static_cast<size_t>(m));
            n = m;
        }
    }
    const char* texte = brut;
    // The leading '@' is a mark and not a separator: it moves into the flag byte and out of the
    // text.
    if (n > 0 && texte[0] == '@') {
        ++texte;
        --n;
        dest[0] = 0x40;
    }
    char prepare[kTailleTexteBrut + kAllongementFormat];
    // For these codes the level style puts a French phrase before the text, chosen by the lexeme's
    // traits: 1302 for a chemical element, 1703 for a unit of measure. The text itself is
    // formatted in italics after it.
    if (code >= 337 && code <= 346 && style == kFormatListeNiveaux) {
        const char* prefixe = "";
        if (code == 345) {
            prefixe = "Sigle de ";
        } else if (code == 346) {
            prefixe = ATrait(1302)             ? "l’élément chimique "_mr
                      : ATraitSemantique(1703) ? "l’unité de mesure "_mr
                                               : "Symbole de ";
        } else {
            prefixe = ATrait(380)              ? "Symbole de "
                      : ATrait(1302)           ? "Symbole de l’élément chimique "_mr
                      : ATraitSemantique(1703) ? "Symbole de l’unité de mesure "_mr
                                               : "Abréviation de "_mr;
        }
        int32_t lu = n;
        const int lp = static_cast<int>(std::strlen(prefixe));
        std::memcpy(prepare, prefixe, static_cast<size_t>(lp));
        // The temporary string closes the text with a NUL at exactly n bytes. lu comes back as the
        // formatted length, to which the prefix length is added for the final copy.
        FormateListe(kFormatListeItalique, std::string(texte, static_cast<size_t>(n)).c_str(), prepare + lp,
                     sizeof prepare - static_cast<size_t>(lp), lu);
        CopieBornee(sortie, place, prepare, lp + lu);
    } else {
        int m = n;
        if (code == 61) {
            // A space before every "(" that is not the last byte.
            m = 0;
            // A turn may write two bytes, the space and the character, so the loop stops while two
            // places are still left. "mot(x)" becomes "mot (x)".
            for (int i = 0; i < n && m < static_cast<int>(sizeof prepare) - 2; ++i) {
                if (texte[i] == '(' && i + 1 < n) prepare[m++] = ' ';
                prepare[m++] = texte[i];
            }
            texte = prepare;
        }
        // The prepared text has no NUL of its own; the string provides one at length m.
        const std::string source(texte, static_cast<size_t>(m));
        int32_t lu = m;
        FormateListe(style, source.c_str(), sortie, static_cast<size_t>(place), lu);
    }
    if (initialeChangee) {
        // A text that opens with 0x0B has its first letter three bytes in. The length test keeps
        // the step inside the text when fewer bytes follow.
        char* p = sortie[0] == 0x0B ? sortie + 3 : sortie;
        if (p < sortie + std::strlen(sortie) && ClasseCar(*p) > 1) *p = InfoCar(*p).autreCasse;
    }
    return sortie;
}

const char* Lexie::DonneTexteTrait(int code, char* dest, int capacite, int style)
{
    return DonneTexteTraitMisEnForme(code, 0, nullptr, dest, capacite, style, true, false);
}

// Looks for a headword in trait 45: the first item that starts with a capital and is longer than
// its 6-byte code. Failing that, trait 1414 gives the lexeme's own spelling, trait 36 gives its
// text, and otherwise the result is an empty string. The result is a new pool copy, or null
// without a pool.
char* Lexie::DonneMotVedette()
{
    if (monTas == nullptr) return nullptr;
    char texte[kTailleTexteBrut];
    const int n = DonneTexteTraitBrut(45, 0, texte, sizeof texte);
    // Items of a 6-byte code and a text.
    int debut = 0;
    while (debut < n) {
        int fin = debut;
        while (fin < n && texte[fin] != '@' && texte[fin] != kDernierSeparateur) ++fin;
        // An item such as "A12345mot" has 9 bytes: the first 6 are dropped and the 3 of "mot" are
        // copied. An item of exactly 6 bytes has no text and is passed over.
        if (fin - debut > 6 && texte[debut] >= 'A' && texte[debut] <= 'Z')
            return monTas->CopieChaine(texte + debut + 6, static_cast<uint64_t>(fin - debut - 6));
        debut = fin + 1;
    }
    if (ATrait(1414)) {
        const char* g = DonneGraphie();
        return monTas->CopieChaine(g, std::strlen(g));
    }
    if (ATrait(36)) {
        const int m = DonneTexteTraitBrut(36, 0, texte, sizeof texte);
        return monTas->CopieChaine(texte, static_cast<uint64_t>(m));
    }
    return monTas->CopieChaine("", 0);
}

// Describes a proper noun. Trait 336 supplies a ready text and goes first, then the first present
// of 337, 338, 346 and 345. Otherwise the description is put together from the kinds the lexeme
// belongs to. Trait 105 shuts out everything but 336, which leaves an empty description.
const char* Lexie::DonneDescriptionNomPropre(int style, char* dest, int capacite)
{
    if (ATrait(336)) return DonneTexteTrait(336, dest, capacite, style);
    const bool vide = ATrait(105);
    if (!vide) {
        for (int code : {337, 338, 346, 345}) {
            if (ATrait(code)) return DonneTexteTrait(code, dest, capacite, style);
        }
    }
    struct Sorte {
        int test;
        bool semantique;
        const char* texte;
    };
    // The table's order is the order of the kinds in the finished text. The flag says whether the
    // number is looked for among the sememes or the traits.
    static const Sorte kSortes[] = {
        {1783, true, "prénom"_mr},
        {1726, true, "nom de famille"},
        {1213, false, "nom d’un personnage"_mr},
        {1524, true, "nom d’une localité"_mr},
        {1811, true, "nom d’une région"_mr},
        {1647, true, "nom d’une île"_mr},
        {1774, true, "nom d’un astre"_mr},
        {1532, true, "raison sociale"},
        {1692, true, "marque de commerce"},
        {1672, true, "lettre diacritée"_mr},
    };
    std::vector<const Sorte*> presentes;
    if (!vide) {
        for (const Sorte& s : kSortes) {
            if (s.semantique ? ATraitSemantique(s.test) : ATrait(s.test)) presentes.push_back(&s);
        }
    }
    std::string compose;
    const size_t nb = presentes.size();
    for (size_t i = 0; i < nb; ++i) {
        // The letter kind is written only when it is the only kind; it still
        // counts for the separators.
        if (presentes[i]->test == 1672 && nb > 1) continue;
        // Three kinds a, b and c are joined by '@' before b and by the last separator before c. If
        // the third is the skipped letter kind, the text stays "a@b", since b is not the last one
        // counted.
        if (i > 0 && presentes[i]->test != 1783) compose += i + 1 == nb ? kDernierSeparateur : '@';
        compose += presentes[i]->texte;
    }
    if (dest == nullptr) {
        if (monTas == nullptr) return "";
        capacite = static_cast<int>(compose.size()) + 1 + kAllongementFormat;
        dest = static_cast<char*>(monTas->Alloue(static_cast<uint64_t>(capacite)));
    }
    if (capacite < 2) {
        if (capacite == 1) dest[0] = 0;
        return "";
    }
    // The flag byte is always 0 here; it keeps the layout of DonneTexteTraitMisEnForme, so the
    // text starts at dest + 1 from either method.
    dest[0] = 0;
    int32_t lu = static_cast<int32_t>(compose.size());
    FormateListe(style, compose.c_str(), dest + 1, static_cast<size_t>(capacite - 1), lu);
    return dest + 1;
}

// Gives the formatted text from the first byte of dest, without the flag byte, because it is
// formatted in a local buffer and then copied. A null dest asks for a pool copy.
char* Lexie::DonneTexteTraitCopie(int code, int options, bool* estMarque, char* dest, int capacite)
{
    char tampon[1 + kTailleTexteBrut + kAllongementFormat];
    bool marque = false;
    const char* texte = DonneTexteTraitMisEnForme(code, options, &marque, tampon, sizeof tampon, 4, true, false);
    if (estMarque != nullptr) *estMarque = marque;
    const int n = static_cast<int>(std::strlen(texte));
    if (dest == nullptr) return monTas != nullptr ? monTas->CopieChaine(texte, static_cast<uint64_t>(n)) : nullptr;
    if (capacite <= 0) return dest;
    CopieBornee(dest, capacite, texte, n);
    return dest;
}

// Returns the raw, unformatted text as a pool copy, with a leading '@' removed.
char* Lexie::DonneTexteTraitSansMarque(int code)
{
    if (monTas == nullptr) return nullptr;
    char texte[kTailleTexteBrut];
    int n = DonneTexteTraitBrut(code, 0, texte, sizeof texte);
    const char* debut = texte;
    if (n > 0 && texte[0] == '@') {
        ++debut;
        --n;
    }
    return monTas->CopieChaine(debut, static_cast<uint64_t>(n));
}

// Formats the text in the code style, where 0x0B opens the next element, and keeps what stands
// before the first one. A missing trait gives an empty text.
const char* Lexie::DonnePremierElementTrait(int code, char* dest, int capacite)
{
    if (!ATrait(code)) {
        if (dest == nullptr) return "";
        if (capacite > 0) dest[0] = 0;
        return dest;
    }
    char tampon[1 + kTailleTexteBrut + kAllongementFormat];
    const char* texte =
        DonneTexteTraitMisEnForme(code, 0, nullptr, tampon, sizeof tampon, kFormatListeCodes, true, false);
    const char* fin = std::strchr(texte, 0x0B);
    const int n = fin != nullptr ? static_cast<int>(fin - texte) : static_cast<int>(std::strlen(texte));
    if (dest == nullptr) return monTas != nullptr ? monTas->CopieChaine(texte, static_cast<uint64_t>(n)) : "";
    if (capacite > 0) CopieBornee(dest, capacite, texte, n);
    return dest;
}

// Adds the elements of a trait's text to a list as normalised keys, each copied into the given
// pool. True means that the lexeme has the trait, even if nothing was added because the list or
// pool is null or the elements are empty.
bool Lexie::AjouteElementsTrait(Liste* liste, Tas* tas, int code)
{
    if (!ATrait(code)) return false;
    char tampon[1 + kTailleTexteBrut + kAllongementFormat];
    const char* texte =
        DonneTexteTraitMisEnForme(code, 0, nullptr, tampon, sizeof tampon, kFormatListeCodes, true, false);
    if (liste == nullptr || tas == nullptr) return true;
    // The normalised copy is never longer than the text.
    char normal[sizeof tampon + 1];
    const int32_t n = DonneCleNormalisee(texte, static_cast<int32_t>(std::strlen(texte)), normal);
    int debut = 0;
    // The loop runs one step past the text so that the last element, which has no separator after
    // it, is added too. Empty elements between two separators are skipped.
    for (int i = 0; i <= n; ++i) {
        if (i == n || normal[i] == 0x0B) {
            if (i > debut) liste->AjouteFin(tas->CopieChaine(normal + debut, static_cast<uint64_t>(i - debut)));
            debut = i + 1;
        }
    }
    return true;
}

// Without a definitions service, or without its table, the text is empty. A null sortie returns
// the text just obtained without copying it; otherwise it is cut to the capacity.
const char* Lexie::DonneConstructions(char* sortie, int capacite, int categorie, bool decode)
{
    const char* texte = "";
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    if (HacheDef* def = services != nullptr ? services->DonneHacheDef(monAnalex) : nullptr)
        texte = def->DonneConstructions(DonneNoLexie(), this, categorie, decode);
    if (sortie == nullptr) return texte;
    if (capacite > 0) CopieBornee(sortie, capacite, texte, static_cast<int>(std::strlen(texte)));
    return sortie;
}

// Looks for the text of a sub-entry and says in ok how the search went. Trait 58 gives an empty
// text and ok 0. Constructions that exist are returned with ok 1, as is the empty text of a user
// lexeme. Failing those, trait 987 decides between a proper-noun description with ok 0 and the
// empty or mark text with ok 1. The result may lie outside sortie, so use the returned pointer.
const char* Lexie::DonneTexteSousEntree(char* sortie, int capacite, int& ok, bool decode, bool avecMarque)
{
    ok = 0;
    if (ATrait(58)) {
        if (sortie != nullptr && capacite > 0) sortie[0] = 0;
        return sortie != nullptr ? sortie : "";
    }
    ok = 1;
    const char* texte = DonneConstructions(sortie, capacite, DonneCategorie(), decode);
    if (texte[0] != 0 || EstLexieUsager()) return texte;
    if (!ATrait(987)) {
        ok = 0;
        char* tampon = DonneTampon();
        if (tampon == nullptr) return texte;
        // The description goes into the lexeme's own work buffer, not into sortie, and lasts until
        // that buffer is used again.
        return DonneDescriptionNomPropre(5, tampon, kTailleTampon);
    }
    if (avecMarque) {
        // Two bytes: the 0x0B control code and the letter v.
        static const char kMarque[] = "\vv";
        if (sortie == nullptr) return kMarque;
        if (capacite > 0) CopieBornee(sortie, capacite, kMarque, 2);
        return sortie;
    }
    return texte;
}
