#include "engine/lexicon/Lexie.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/ServicesAnalexLexie.h"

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
