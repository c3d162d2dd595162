#include "connectors/wordproc/CommandeWord.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/PlageWord.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "settings/GardeAppelTexteur.h"

using namespace word;

namespace {

constexpr size_t kTailleOperande = 24;

struct EchecCommande {};

// The elements an array entry counts: the product of its dimensions;
// refused when a dimension is negative, the block says none, or the
// product passes the bound.
long CompteElements(const ArgumentWord& e)
{
    const int16_t* d = e.valeur.dimensions;
    if (d == nullptr || d[0] <= 0) throw EchecCommande{};
    long compte = 1;
    for (int i = 1; i <= d[0]; ++i) {
        if (d[i] < 0) throw EchecCommande{};
        compte *= d[i];
        if (compte > kMaxElementsWord) throw EchecCommande{};
    }
    return compte;
}

void MetsGrosBoutiste(uint8_t* o, uint32_t v, int octets)
{
    for (int i = 0; i < octets; ++i) o[i] = static_cast<uint8_t>(v >> (8 * (octets - 1 - i)));
}

uint32_t LisGrosBoutiste(const uint8_t* o, int octets)
{
    uint32_t v = 0;
    for (int i = 0; i < octets; ++i) v = (v << 8) | o[i];
    return v;
}

// The operand of 24 bytes. A string's or an array's value is an address of
// this process: it means nothing to the word processor and is sent as 0,
// so that no address of ours leaves the process.
std::vector<uint8_t> Operande(const ArgumentWord& e)
{
    std::vector<uint8_t> o(kTailleOperande, 0);
    int type = e.Type();
    if (type == kTypeCourtWord && !e.EstTableau())
        MetsGrosBoutiste(o.data(), static_cast<uint16_t>(e.valeur.court), 2);
    else if (type == kTypeLongWord && !e.EstTableau())
        MetsGrosBoutiste(o.data(), static_cast<uint32_t>(e.valeur.entier), 4);
    MetsGrosBoutiste(o.data() + 8, e.longueur, 2);
    uint8_t b = static_cast<uint8_t>(type & 0x0F);
    if (e.drapeaux & kOptionAWord) b |= 0x80;
    if (e.drapeaux & kOptionBWord) b |= 0x40;
    if (e.drapeaux & kOptionCWord) b |= 0x20;
    if (e.EstTableau()) b |= 0x10;
    o[11] = b;
    MetsGrosBoutiste(o.data() + 12, e.code, 2);
    return o;
}

AEDesc Enregistrement(const ArgumentWord& e)
{
    AEDesc r = AEDesc::Enregistrement();
    r.MetsParametre(kCleOperande, AEDesc(kTypeOperande, Operande(e)));
    if (e.EstTableau()) {
        long compte = CompteElements(e);
        const int16_t* d = e.valeur.dimensions;
        r.MetsParametre(kCleDimensions, AEDesc(kTypeBrut, d, (static_cast<size_t>(d[0]) + 1) * sizeof(int16_t)));
        if (e.Type() == kTypeChaineWord) {
            // Every element is a buffer of the entry's length.
            char* const* elements = static_cast<char* const*>(e.donnees);
            if (elements == nullptr && compte > 0) throw EchecCommande{};
            AEDesc liste = AEDesc::Liste();
            for (long i = 0; i < compte; ++i) {
                const char* x = elements[i];
                liste.MetsItem(0, AEDesc(kTypeChaineZ, x, x != nullptr ? e.longueur : 0));
            }
            r.MetsParametre(kCleElements, liste);
        } else {
            if (e.donnees == nullptr && compte > 0) throw EchecCommande{};
            r.MetsParametre(kCleElements, AEDesc(kTypeBrut, e.donnees, static_cast<size_t>(compte) * 8));
        }
    } else if (e.Type() == kTypeChaineWord) {
        const char* s = e.valeur.chaine;
        size_t n = s == nullptr ? 0 : e.longueur != 0 ? strnlen(s, e.longueur) : std::strlen(s);
        r.MetsParametre(kCleChaine, AEDesc(kTypeChaineZ, s, n));
    }
    return r;
}

// The bytes of `d` coerced to `type`; fails when it does not coerce.
std::vector<uint8_t> Octets(const AEDesc& d, OSType type)
{
    AEDesc c;
    if (plat::CoercionsAE::Coerce(d, type, c) != plat::noErr) throw EchecCommande{};
    return c.Donnees();
}

// Copies `octets` into a buffer of `capacite` bytes, cut so that a NUL
// ends it; nothing into a buffer of no size.
void CopieDansTampon(char* tampon, uint16_t capacite, const std::vector<uint8_t>& octets)
{
    if (tampon == nullptr || capacite == 0) return;
    size_t n = std::min<size_t>(octets.size(), capacite - 1u);
    if (n > 0) std::memcpy(tampon, octets.data(), n);
    tampon[n] = 0;
}

// Reads a reply's record back into its entry.
void LisEnregistrement(const AEDesc& item, ArgumentWord& e)
{
    AERecord r;
    if (plat::CoercionsAE::Coerce(item, plat::typeAERecord, r) != plat::noErr) throw EchecCommande{};
    const AEDesc* operande = r.Parametre(kCleOperande);
    if (operande == nullptr) throw EchecCommande{};
    std::vector<uint8_t> o = operande->Donnees();
    if (o.size() != kTailleOperande) throw EchecCommande{};
    int type = o[11] & 0x0F;
    uint16_t longueur = static_cast<uint16_t>(LisGrosBoutiste(o.data() + 8, 2));
    bool optionA = (o[11] & 0x80) != 0;
    bool tableau = (o[11] & 0x10) != 0;
    if (e.EstTableau() || e.Type() == kTypeChaineWord) {
        e.drapeaux = static_cast<uint8_t>((e.drapeaux & ~kOptionAWord) | (optionA ? kOptionAWord : 0));
        e.longueur = longueur;
    }
    if (e.EstTableau()) {
        long compte = CompteElements(e);
        const AEDesc* dimensions = r.Parametre(kCleDimensions);
        if (dimensions == nullptr ||
            dimensions->Donnees().size() != (static_cast<size_t>(e.valeur.dimensions[0]) + 1) * sizeof(int16_t))
            throw EchecCommande{};
        const AEDesc* elements = r.Parametre(kCleElements);
        if (elements == nullptr) throw EchecCommande{};
        if (e.Type() == kTypeChaineWord) {
            if (!elements->EstListe() || elements->Compte() < compte) throw EchecCommande{};
            char** tampons = static_cast<char**>(e.donnees);
            for (long i = 0; i < compte; ++i) {
                std::vector<uint8_t> x = Octets(*elements->Item(i + 1), kTypeChaineZ);
                // At most the length the reply gives, and what the element's
                // buffer (the length given when it was built) holds.
                if (e.longueur != 0 && x.size() > e.longueur) x.resize(e.longueur);
                if (tampons != nullptr) CopieDansTampon(tampons[i], e.capacite, x);
            }
        } else {
            std::vector<uint8_t> x = elements->Donnees();
            if (x.size() != static_cast<size_t>(compte) * 8) throw EchecCommande{};
            if (e.donnees != nullptr && !x.empty()) std::memcpy(e.donnees, x.data(), x.size());
        }
        return;
    }
    if (e.Type() == kTypeChaineWord) {
        const AEDesc* chaine = r.Parametre(kCleChaine);
        std::vector<uint8_t> x;
        if (chaine != nullptr) x = Octets(*chaine, kTypeChaineZ);
        if (longueur != 0 && x.size() != longueur) throw EchecCommande{};
        CopieDansTampon(e.valeur.chaine, e.capacite, x);
        return;
    }
    // A number: replaced whole by the operand. A reply that would turn it
    // into a string or an array would give it an address the word
    // processor made up: it is not read.
    if (type == kTypeChaineWord || tableau) throw EchecCommande{};
    ArgumentWord n;
    if (type == kTypeCourtWord) n.valeur.court = static_cast<int16_t>(LisGrosBoutiste(o.data(), 2));
    if (type == kTypeLongWord) n.valeur.entier = static_cast<int32_t>(LisGrosBoutiste(o.data(), 4));
    n.longueur = longueur;
    n.drapeaux = static_cast<uint8_t>(type << 4);
    if (optionA) n.drapeaux |= kOptionAWord;
    if (o[11] & 0x40) n.drapeaux |= kOptionBWord;
    if (o[11] & 0x20) n.drapeaux |= kOptionCWord;
    n.code = static_cast<uint16_t>(LisGrosBoutiste(o.data() + 12, 2));
    e = n;
}

ArgumentWord* Suivant(AppelWord& bloc)
{
    ArgumentWord* e = bloc.nombre >= 0 && bloc.nombre < kMaxArgumentsWord ? &bloc.arguments[bloc.nombre] : nullptr;
    if (bloc.nombre < INT16_MAX) ++bloc.nombre;
    return e;
}

uint8_t Options(int16_t options)
{
    uint8_t b = 0;
    if (options & 1) b |= kOptionCWord;
    if (options & 2) b |= kOptionBWord;
    return b;
}

void AjouteNombre(AppelWord& bloc, int type, ArgumentWord::Valeur v, int16_t code, uint8_t options)
{
    if (ArgumentWord* e = Suivant(bloc)) {
        e->valeur = v;
        e->drapeaux = static_cast<uint8_t>((type << 4) | options);
        e->code = static_cast<uint16_t>(code);
    }
}

ArgumentWord::Valeur Court(int16_t v)
{
    ArgumentWord::Valeur x{};
    x.court = v;
    return x;
}

ArgumentWord::Valeur Long(int32_t v)
{
    ArgumentWord::Valeur x{};
    x.entier = v;
    return x;
}

ArgumentWord::Valeur Reel(double v)
{
    ArgumentWord::Valeur x{};
    x.reel = v;
    return x;
}

}  // namespace

int16_t EnvoieCommandeWord(int16_t commande, int16_t dialogue, int16_t nbArguments, ArgumentWord* arguments,
                           ArgumentWord* retour, bool attendre)
{
    if (nbArguments < 0 || nbArguments > kMaxArgumentsWord || (nbArguments > 0 && arguments == nullptr))
        return kCommandeSansReponse;
    try {
        AEDesc cible;
        UtilAE::CreeAdresseSignature(kSignature, cible);
        StAppleEvent ae(kClasseCommande, kIdCommande, cible);
        AEDesc liste = AEDesc::Liste();
        for (int i = 0; i < nbArguments; ++i) liste.MetsItem(0, Enregistrement(arguments[i]));
        ae.AjouteParametre(kParamArguments, liste);
        ae.AjouteParametre(kParamNumero, AEDesc::Entier16(commande));
        ae.AjouteParametre(kParamDialogue, AEDesc::Entier16(dialogue));
        if (retour != nullptr) ae.AjouteParametre(kParamResultat, Enregistrement(*retour));
        int32_t mode = (attendre ? plat::kAEWaitReply : plat::kAENoReply) | plat::kAENeverInteract;
        OSErr err = plat::EnvoiAE::Envoie(ae.mEvenement, attendre ? &ae.mReponse : nullptr, mode, kDelaiCommandeWord);
        if (err != plat::noErr) return kCommandeSansReponse;
        if (!attendre) return kCommandeReussie;
        return LisReponseWord(ae.mReponse, nbArguments, arguments, retour);
    } catch (...) {
        return kCommandeSansReponse;
    }
}

int16_t LisReponseWord(const AEDesc& reponse, int16_t nbArguments, ArgumentWord* arguments, ArgumentWord* retour)
{
    if (nbArguments < 0 || nbArguments > kMaxArgumentsWord || (nbArguments > 0 && arguments == nullptr))
        return kCommandeSansReponse;
    try {
        if (retour != nullptr) {
            const AEDesc* rarg = reponse.Parametre(kParamResultat);
            if (rarg == nullptr) return kCommandeSansReponse;
            LisEnregistrement(*rarg, *retour);
        }
        const AEDesc* args = reponse.Parametre(kParamArguments);
        if (args == nullptr) return kCommandeSansReponse;
        AEDescList items;
        if (plat::CoercionsAE::Coerce(*args, plat::typeAEList, items) != plat::noErr || items.Compte() != nbArguments)
            return kCommandeSansReponse;
        for (int i = 0; i < nbArguments; ++i) LisEnregistrement(*items.Item(i + 1), arguments[i]);
        const AEDesc* errn = reponse.Parametre(plat::keyErrorNumber);
        if (errn == nullptr) return kCommandeSansReponse;
        return UtilAE::LisCourtDesc(*errn);
    } catch (...) {
        return kCommandeSansReponse;
    }
}

int16_t AppelleWord(int16_t commande, int16_t dialogue, int16_t nbArguments, ArgumentWord* arguments,
                    ArgumentWord* retour, bool attendre)
{
    GardeAppelTexteur garde;
    return EnvoieCommandeWord(commande, dialogue, nbArguments, arguments, retour, attendre);
}

void InitialiseAppelWord(AppelWord& bloc, int16_t typeRetour, void* tampon, uint16_t longueur)
{
    bloc = AppelWord();
    bloc.retour.drapeaux = static_cast<uint8_t>((typeRetour & 0x0F) << 4);
    if (typeRetour == kTypeChaineWord) {
        bloc.retour.valeur.chaine = static_cast<char*>(tampon);
        bloc.retour.longueur = longueur;
        bloc.retour.capacite = tampon != nullptr ? longueur : 0;
    }
}

int16_t AppelleCommandeWord(bool attendre, AppelWord& bloc, int16_t commande, int16_t typeRetour, void* tamponRetour,
                            uint16_t longueurRetour, const char* format, ...)
{
    InitialiseAppelWord(bloc, typeRetour, tamponRetour, longueurRetour);
    if (typeRetour == kTypeChaineWord && tamponRetour != nullptr && longueurRetour > 0)
        static_cast<char*>(tamponRetour)[0] = 0;
    va_list valeurs;
    va_start(valeurs, format);
    for (const char* f = format != nullptr ? format : ""; *f != 0; ++f) {
        switch (*f) {
            case 'i': AjouteCourt(bloc, static_cast<int16_t>(va_arg(valeurs, int))); break;
            case 'l': AjouteLong(bloc, va_arg(valeurs, int32_t)); break;
            case 'd': AjouteReel(bloc, va_arg(valeurs, double)); break;
            // Only read: no size, so a reply never writes into it.
            case 's': AjouteChaine(bloc, const_cast<char*>(va_arg(valeurs, const char*))); break;
            default: va_end(valeurs); return 0;
        }
    }
    va_end(valeurs);
    return AppelleWord(commande, 0, bloc.nombre, bloc.arguments, typeRetour != kResultatAucun ? &bloc.retour : nullptr,
                       attendre);
}

void AjouteCourt(AppelWord& bloc, int16_t valeur)
{
    AjouteNombre(bloc, kTypeCourtWord, Court(valeur), 0, 0);
}

void AjouteLong(AppelWord& bloc, int32_t valeur)
{
    AjouteNombre(bloc, kTypeLongWord, Long(valeur), 0, 0);
}

void AjouteReel(AppelWord& bloc, double valeur)
{
    AjouteNombre(bloc, kTypeReelWord, Reel(valeur), 0, 0);
}

void AjouteChaine(AppelWord& bloc, char* chaine)
{
    if (ArgumentWord* e = Suivant(bloc)) {
        e->valeur.chaine = chaine;
        e->drapeaux = kTypeChaineWord << 4;
    }
}

void AjouteCourtCode(AppelWord& bloc, int16_t valeur, int16_t code, int16_t options)
{
    AjouteNombre(bloc, kTypeCourtWord, Court(valeur), code, Options(options));
}

void AjouteLongCode(AppelWord& bloc, int32_t valeur, int16_t code, int16_t options)
{
    AjouteNombre(bloc, kTypeLongWord, Long(valeur), code, Options(options));
}

void AjouteReelCode(AppelWord& bloc, double valeur, int16_t code, int16_t options)
{
    AjouteNombre(bloc, kTypeReelWord, Reel(valeur), code, Options(options));
}

void AjouteChaineCode(AppelWord& bloc, char* chaine, int16_t code, int16_t options, uint16_t longueur)
{
    if (ArgumentWord* e = Suivant(bloc)) {
        e->valeur.chaine = chaine;
        e->drapeaux = static_cast<uint8_t>((kTypeChaineWord << 4) | Options(options));
        e->code = static_cast<uint16_t>(code);
        e->longueur = longueur;
        e->capacite = chaine != nullptr ? longueur : 0;
    }
}

void AjouteTableauChaines(AppelWord& bloc, int16_t* dimensions, char** elements, uint16_t longueur)
{
    if (ArgumentWord* e = Suivant(bloc)) {
        e->valeur.dimensions = dimensions;
        e->donnees = elements;
        e->longueur = longueur;
        e->capacite = longueur;
        e->drapeaux = static_cast<uint8_t>((kTypeChaineWord << 4) | kTableauWord);
    }
}

void AjouteTableauReels(AppelWord& bloc, int16_t* dimensions, double* elements)
{
    if (ArgumentWord* e = Suivant(bloc)) {
        e->valeur.dimensions = dimensions;
        e->donnees = elements;
        e->drapeaux = static_cast<uint8_t>((kTypeReelWord << 4) | kTableauWord);
    }
}

int16_t* CreeDimensionsWord(DimensionsWord& sortie, int16_t n, ...)
{
    sortie.reset();
    if (n <= 0) return nullptr;
    sortie = std::make_unique<int16_t[]>(static_cast<size_t>(n) + 1);
    sortie[0] = n;
    va_list valeurs;
    va_start(valeurs, n);
    for (int i = 1; i <= n; ++i) sortie[i] = static_cast<int16_t>(va_arg(valeurs, int));
    va_end(valeurs);
    return sortie.get();
}

void InitialiseArguments(AppelWord& bloc, int16_t sorteResultat, char* tampon, uint16_t taille)
{
    InitialiseAppelWord(bloc, sorteResultat, tampon, taille);
}

void AjouteArgumentChaine(AppelWord& bloc, const char* chaine, int16_t code, int16_t options, int16_t longueur)
{
    AjouteChaineCode(bloc, const_cast<char*>(chaine), code, options, static_cast<uint16_t>(longueur));
    // The older agent's strings are only read: its length field travels,
    // nothing is written back.
    if (bloc.nombre >= 1 && bloc.nombre <= kMaxArgumentsWord) bloc.arguments[bloc.nombre - 1].capacite = 0;
}

void AjouteArgumentCourt(AppelWord& bloc, int16_t valeur, int16_t code, int16_t options)
{
    AjouteCourtCode(bloc, valeur, code, options);
}

bool EstPlageLisible(const PlageWord& plage)
{
    try {
        if (plage.EstNul()) return false;
        ObjetWord element;
        plage.DonneElement(cW219, 1, element);
        if (element.EstNul()) return false;
        return element.LisEnumere(pLisible) != 0;
    } catch (...) {
        return false;
    }
}
