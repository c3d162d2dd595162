#include "engine/lexicon/Lexie.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/TableDegresSens.h"
#include "engine/lexicon/TablesCooc.h"

namespace {

template <typename E>
E* CopieTableau(Tas* tas, const E* source, int32_t nb)
{
    auto* copie = static_cast<E*>(tas->Alloue(sizeof(E) * static_cast<uint64_t>(nb)));
    std::memcpy(static_cast<void*>(copie), static_cast<const void*>(source), sizeof(E) * static_cast<size_t>(nb));
    return copie;
}

}  // namespace

Lexie::Lexie() = default;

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
    if (tasMots == nullptr) return false;
    monAnalex = analex;
    monTas = tasMots;

    MetsAdresse(adresse);
    // A lexicon entry's lexeme number is the id of its entry position (the
    // readers need it for the texts of the entry).
    if (!estLexieUsager) {
        const Dico* dico = analex->DonneDico();
        const DonneesZaduzodu* donnees = dico != nullptr ? dico->DonneDonnees() : nullptr;
        const int32_t id = donnees != nullptr ? donnees->DonneTables().DonneNoLexie(static_cast<uint32_t>(adresse)) : 0;
        if (id > 0) monNoLexie = id;
    }
    maPositionLecture = position;
    maCategorie = categorie;
    monCodeEntree = codeEntree;

    // A new collector is empty: both counts 0, every place at its initial
    // value.
    RecueilTraits recueil;

    MetsCasse(categorie == 67 || categorie == 68 ? 6 : 1);
    if (longueur != 0) MetsForme(forme, longueur);
    monIndicateurF = 0;
    aSensRepertorie = 0;
    maFormeVariante = nullptr;
    maGraphieVariante = nullptr;
    aCodeMorphoVariante = 0;

    LisTraits(recueil);

    // The readers fill at most 64 traits and 36 sememes: the last place of
    // each array takes the ending entry.
    const int32_t nbTraits = std::clamp<int32_t>(recueil.monNbTraits, 0, RecueilTraits::kMaxTraits);
    if (nbTraits > 0) {
        recueil.mesTraits[nbTraits] = TraitLexie{};
        mesTraits = CopieTableau(monTas, recueil.mesTraits, nbTraits + 1);
        monNbTraits = nbTraits + 1;
    }
    const int32_t nbSememes = std::clamp<int32_t>(recueil.monNbSememes, 0, RecueilTraits::kMaxSememes);
    if (nbSememes > 0) {
        recueil.mesSememes[nbSememes] = SememeLexie{};
        Tas* tas = monAnalex->DonneTas();
        mesSememes = CopieTableau(tas != nullptr ? tas : monTas, recueil.mesSememes, nbSememes + 1);
        monNbSememes = nbSememes + 1;
    }

    MetsATrait1243(ATrait(1243));
    return true;
}

NiveauDeTRIE* Lexie::DonneNiveauLexique() const
{
    Dico* dico = DonneDico();
    return dico != nullptr && dico->EstOuvert() ? &dico->DonneNiveau1() : nullptr;
}

void Lexie::LisTraits(RecueilTraits& recueil)
{
    if (const NiveauDeTRIE* niveau = DonneNiveauLexique())
        maPositionLecture = niveau->LisListeTraits(maPositionLecture, recueil, *this);
}

void Lexie::AjouteTraitsParDefaut(RecueilTraits& recueil)
{
    if (monAnalex != nullptr) monAnalex->AjouteTraitsParDefaut(recueil);
}

void Lexie::AjoutePaireCodeValeur(int16_t code, int32_t valeur)
{
    if (monTas == nullptr) return;
    if (mesPaires == nullptr) mesPaires = new (monTas) Liste(monTas);
    auto* paire = static_cast<PaireCodeValeur*>(monTas->Alloue(sizeof(PaireCodeValeur)));
    paire->monCode = code;
    paire->maValeur = valeur;
    mesPaires->AjouteFin(paire);
}

bool Lexie::ATrait(int code, int32_t* valeur, uint8_t* sens) const
{
    if (code >= 1454 && code <= 2008) return false;
    if (code > 2702 && code != 2940) return false;
    if (code >= 255 && code <= 274) return mesValeurs255[code - 255] != 0;
    if (code >= 2389 && code <= 2413) return mesValeurs2389[code - 2389] != 0;
    if (mesTraits == nullptr) return false;
    return ChercheTrait(code, mesTraits, valeur, sens);
}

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

int32_t Lexie::DonneValeur2389(int code) const
{
    if (code < 2389 || code > 2413) return 0;
    const int32_t v = mesValeurs2389[code - 2389];
    return v == 0 ? 0 : v - 1;
}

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

namespace {

// A copy of n bytes (NUL-ended) in the pool; null without a pool or text.
char* CopieTexte(Tas* tas, const char* texte, int longueur)
{
    if (tas == nullptr || texte == nullptr || longueur < 0) return nullptr;
    return tas->CopieChaine(texte, static_cast<uint64_t>(longueur));
}

}  // namespace

void Lexie::MetsGraphie(const char* texte, int longueur)
{
    if (char* copie = CopieTexte(monTas, texte, longueur)) maGraphie = copie;
}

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

char* Lexie::DonneTampon()
{
    if (monTampon == nullptr && monTas != nullptr) monTampon = static_cast<char*>(monTas->Alloue(kTailleTampon));
    return monTampon;
}

void Lexie::CopieChampsLexie(const Lexie& source, Tas* tas, ServicesAnalexLexie* analex, bool profond)
{
    const int32_t positionCodes = maPositionCodes;
    *this = source;
    maPositionCodes = positionCodes;
    monTas = tas;
    if (analex != nullptr) monAnalex = analex;
    if (!profond) return;
    if (source.mesTraits != nullptr && source.monNbTraits > 0)
        mesTraits = CopieTableau(tas, source.mesTraits, source.monNbTraits);
    if (source.mesSememes != nullptr && source.monNbSememes > 0)
        mesSememes = CopieTableau(tas, source.mesSememes, source.monNbSememes);
    maLexieReference = nullptr;
    maGraphieVariante = nullptr;
    maFormeVariante = nullptr;
    monTampon = nullptr;
}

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
    if (code >= 10000 && code <= 14440) {
        classe = 581 + (code - 10000) / 555;
        trait = 1454 + (code - 10000) % 555;
    } else {
        classe = 0;
        trait = code;
    }
}

}  // namespace

bool Lexie::ATraitEntre(int premier, int dernier) const
{
    for (int code = premier; code <= dernier; ++code) {
        if (ATrait(code)) return true;
    }
    return false;
}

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

bool Lexie::AccepteSememe(const SememeLexie& sememe) const
{
    const int32_t v = sememe.maClasse != 0 ? sememe.maValeur2 : sememe.maValeur;
    const uint8_t poids = static_cast<uint8_t>(ChercheCodeCondition(static_cast<uint32_t>(v), 2312) & 0xFF);
    if (poids <= 64) return false;
    if (aSensRepertorie == 0 || sememe.estMarque == 0) return true;
    return ASensRepertorie(sememe.monSens) && DonneDegreSens(sememe.monSens) > 1;
}

uint16_t Lexie::PremierCodeCondition(uint32_t decalage)
{
    IterCondCooc iter(decalage, 5);
    typCondCooc condition;
    return iter.Suivant(condition) ? condition.monCode : 0;
}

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
    return groupe == 2312 ? 128 : 0;
}

uint16_t Lexie::DonneValeurTrait(int code) const
{
    int32_t v = 0;
    if (!ATrait(code, &v)) return 0;
    if (code == 442) {
        // One bit per value 2704 to 2719; any other value has no bit.
        const int32_t decalage = v - 2704;
        return decalage >= 0 && decalage <= 15 ? static_cast<uint16_t>(1u << decalage) : 0;
    }
    if (code == 2678 || (code >= 275 && code <= 282) || code == 437 || code == 441 || code == 461 ||
        (code >= 2640 && code <= 2645))
        return static_cast<uint16_t>(v);
    if (code == 2536 || code == 2538 || code == 2551) return v >= 2274 && v <= 2310 ? static_cast<uint16_t>(v) : 2930;
    if (code >= 2681 && code <= 2684) return v == 0 ? 2930 : static_cast<uint16_t>(v - 3000);
    if (code >= 2481 && code <= 2483) {
        const uint16_t premier = PremierCodeCondition(static_cast<uint32_t>(v));
        return premier >= 2334 && premier <= 2352 ? premier : 0;
    }
    if (code == 443) {
        ServicesGuides* guides = DonneServicesGuides();
        return guides != nullptr ? static_cast<uint16_t>(guides->DonneIndexGuidePourRegle(v - 3000)) : 0;
    }
    return static_cast<uint16_t>(v - 3000);
}

uint8_t Lexie::DonnePoidsTrait(int code) const
{
    int32_t v = 0;
    if (!ATrait(code, &v)) return 0;
    if (code == 1069) return ATrait(1190) ? DonnePoidsTrait(1190) : 128;
    if (v == 0) return 128;
    if ((code >= 2481 && code <= 2483) || code == 2488)
        return static_cast<uint8_t>(ChercheCodeCondition(static_cast<uint32_t>(v), 2312) & 0xFF);
    if (v >= 2704 && v <= 2712) return DonneTablesCooc().DonnePoids(static_cast<uint32_t>(v - 2704));
    return 128;
}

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
        if (monIndexSecondaire == 0) return 0;
        longueur = dico->DonneNiveau2().ChercheChaineDeCode(code, monIndexSecondaire, options, dest, capacite, marque);
    } else {
        const int position = code >= 9 && code <= 30 ? maPositionCodes : maPositionLecture;
        longueur = dico->DonneNiveau1().ChercheChaineDeCode(code, position, options, dest, capacite, marque);
    }
    if (longueur < 0) longueur = 0;
    if (longueur >= capacite) longueur = capacite - 1;
    dest[longueur] = 0;
    return longueur;
}

int Lexie::DonneTexteTraitBrut(int code, int options, char* dest, int capacite, bool* marque)
{
    const bool niveau2 = (code >= 31 && code <= 42) || (code >= 45 && code <= 166) || (code >= 289 && code <= 371) ||
                         code == 459 || code == 460;
    return DonneTexteTraitNiveaux(code, niveau2 ? options : 0, dest, capacite, marque);
}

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

uint8_t Lexie::DonneDegreSens(int sens) const
{
    const TableAssociations* table = DonneTableDegresSens();
    if (table == nullptr || sens < 0) return 0;
    return DonneAssociation(table, DonneNoLexie(), static_cast<unsigned>(sens));
}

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

void Lexie::AjouteLexiesFonctions(int sens, std::set<uint16_t>& ensemble) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesTraits == nullptr) return;
    for (const TraitLexie* t = mesTraits; t->monCode != 0; ++t) {
        if (EstFonctionLexicale(t->monCode) && t->monSens == sens)
            articles->CollecteLexiesLiees(static_cast<uint32_t>(t->maValeur), ensemble);
    }
}

void Lexie::AjouteLexiesSecondes(int sens, std::set<uint16_t>& ensemble) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesSememes == nullptr) return;
    for (const SememeLexie* s = mesSememes; s->monTrait != 0; ++s) {
        if (s->monSens == sens && s->maValeur2 != 0)
            articles->CollecteLexiesLiees(static_cast<uint32_t>(s->maValeur2), ensemble);
    }
}

void Lexie::AjouteLexiesLiees(int sens, std::set<uint16_t>& ensemble) const
{
    switch (DonneCategorie()) {
        case 45: AjouteLexiesSememes(sens, ensemble); break;
        case 51: AjouteLexiesFonctions(sens, ensemble); break;
        case 151: AjouteLexiesSecondes(sens, ensemble); break;
        default: break;
    }
}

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

std::string Lexie::DonneGloseTexte(int sens, int a, int b) const
{
    ServicesArticles* articles = DonneServicesArticles();
    if (articles == nullptr || mesSememes == nullptr) return {};
    for (const SememeLexie* s = mesSememes; s->monTrait != 0; ++s) {
        if (s->monSens == sens) return articles->DonneGloseTexte(*this, s->maValeur, s->maValeur2, a, b);
    }
    return {};
}

std::string Lexie::DonneGlose(const Lexie& lexie, int sens, int a, int b)
{
    switch (lexie.DonneCategorie()) {
        case 45: return lexie.DonneGloseSememe(sens, a, b);
        case 51: return lexie.DonneGloseFonction(sens, a, b);
        case 151: return lexie.DonneGloseTexte(sens, a, b);
        default: return {};
    }
}
