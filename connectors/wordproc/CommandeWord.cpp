#include "connectors/wordproc/CommandeWord.h"

#include <cstdarg>
#include <cstring>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/PlageWord.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/EnvoiAE.h"

using namespace word;

std::atomic<bool> gCommandeWordEnCours{false};

namespace {

struct DrapeauCommande {
    DrapeauCommande() { gCommandeWordEnCours.store(true); }
    ~DrapeauCommande() { gCommandeWordEnCours.store(false); }
};

AEDesc RecordArgument(const ArgumentWord& a)
{
    AEDesc r = AEDesc::Enregistrement();
    r.MetsParametre(kCleGenre, AEDesc::Code(plat::typeType, static_cast<OSType>(static_cast<unsigned char>(a.genre))));
    switch (a.genre) {
        case 'd': {
            uint64_t bits;
            std::memcpy(&bits, &a.reel, sizeof bits);
            std::vector<uint8_t> o(8);
            for (int i = 0; i < 8; ++i) o[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
            r.MetsParametre(kCleValeur, AEDesc(C("doub"), std::move(o)));
            break;
        }
        case 'i': r.MetsParametre(kCleValeur, AEDesc::Entier16(static_cast<int16_t>(a.entier))); break;
        case 's': r.MetsParametre(kCleValeur, AEDesc::Texte(plat::typeChar, a.chaine)); break;
        default: r.MetsParametre(kCleValeur, AEDesc::Entier32(a.entier)); break;
    }
    r.MetsParametre(kCleNumero1, AEDesc::Entier16(a.numero1));
    r.MetsParametre(kCleNumero2, AEDesc::Entier16(a.numero2));
    r.MetsParametre(kCleOptions, AEDesc::Entier16(a.options));
    return r;
}

}  // namespace

void InitialiseArguments(ArgumentsWord& bloc, int16_t sorteResultat, char* tampon, uint16_t taille)
{
    bloc = ArgumentsWord();
    bloc.sorteResultat = sorteResultat;
    if (sorteResultat == kResultatChaine) {
        bloc.tampon = tampon;
        bloc.taille = taille;
    }
}

void AjouteArgumentChaine(ArgumentsWord& bloc, const char* chaine, int16_t numero1, int16_t options, int16_t numero2)
{
    ArgumentWord a;
    a.genre = 's';
    a.chaine = chaine != nullptr ? chaine : "";
    a.numero1 = numero1;
    a.numero2 = numero2;
    a.options = static_cast<int16_t>(options & 3);
    bloc.arguments.push_back(std::move(a));
}

void AjouteArgumentCourt(ArgumentsWord& bloc, int16_t valeur, int16_t numero, int16_t options)
{
    ArgumentWord a;
    a.genre = 'i';
    a.entier = valeur;
    a.numero1 = numero;
    a.options = static_cast<int16_t>(options & 3);
    bloc.arguments.push_back(std::move(a));
}

int16_t EnvoieCommandeWord(int16_t commande, int16_t dialogue, int nombre, const ArgumentWord* arguments,
                           ArgumentsWord* resultat, bool attendre)
{
    DrapeauCommande drapeau;
    try {
        AEDesc cible;
        UtilAE::CreeAdresseSignature(kSignature, cible);
        StAppleEvent ae(kClasseCommande, kIdCommande, cible);
        AEDesc liste = AEDesc::Liste();
        for (int i = 0; i < nombre; ++i) liste.MetsItem(0, RecordArgument(arguments[i]));
        ae.AjouteParametre(kParamArguments, liste);
        ae.AjouteParametre(kParamNumero, AEDesc::Entier16(commande));
        ae.AjouteParametre(kParamDialogue, AEDesc::Entier16(dialogue));
        AEDesc record = AEDesc::Enregistrement();
        int16_t sorte = resultat != nullptr ? resultat->sorteResultat : kResultatAucun;
        record.MetsParametre(kCleGenre, AEDesc::Entier16(sorte));
        // The size as a 32-bit number: a buffer may hold more than 32767 bytes.
        record.MetsParametre(kCleTaille, AEDesc::Entier32(resultat != nullptr ? resultat->taille : 0));
        ae.AjouteParametre(kParamResultat, record);
        if (!attendre) {
            ae.Envoie(1);
            return kCommandeReussie;
        }
        OSErr err = plat::EnvoiAE::Envoie(ae.mEvenement, &ae.mReponse, plat::kAEWaitReply | plat::kAENeverInteract,
                                          kDelaiCommandeWord);
        if (err != plat::noErr) return kCommandeSansReponse;
        const AEDesc* rarg = ae.mReponse.Parametre(kParamResultat);
        const AEDesc* args = ae.mReponse.Parametre(kParamArguments);
        const AEDesc* errn = ae.mReponse.Parametre(plat::keyErrorNumber);
        if (rarg == nullptr || args == nullptr || errn == nullptr) return kCommandeSansReponse;
        int16_t code = UtilAE::LisCourtDesc(*errn);
        if (resultat != nullptr && resultat->sorteResultat == kResultatChaine && resultat->tampon != nullptr &&
            resultat->taille > 0) {
            resultat->tampon[0] = 0;
            AERecord r;
            if (plat::CoercionsAE::Coerce(*rarg, plat::typeAERecord, r) == plat::noErr) {
                if (const AEDesc* v = r.Parametre(kCleValeur)) {
                    std::string s;
                    UtilAE::LisChaineDesc(*v, s, nullptr);
                    AEDesc brut;
                    // The bytes as they came (Mac Roman), not re-encoded.
                    if (plat::CoercionsAE::Coerce(*v, plat::typeChar, brut) == plat::noErr)
                        s.assign(brut.Donnees().begin(), brut.Donnees().end());
                    size_t n = std::min<size_t>(s.size(), resultat->taille - 1u);
                    std::memcpy(resultat->tampon, s.data(), n);
                    resultat->tampon[n] = 0;
                }
                if (const AEDesc* t = r.Parametre(kCleTaille)) resultat->tailleResultat = UtilAE::LisEntierDesc(*t);
            }
        }
        return code;
    } catch (...) {
        return kCommandeSansReponse;
    }
}

int16_t AppelleCommandeWord(bool attendre, ArgumentsWord& bloc, int16_t commande, int16_t sorteResultat, char* tampon,
                            uint16_t taille, const char* format, ...)
{
    InitialiseArguments(bloc, sorteResultat, tampon, taille);
    if (tampon != nullptr && taille > 0 && sorteResultat == kResultatChaine) tampon[0] = 0;
    va_list valeurs;
    va_start(valeurs, format);
    for (const char* f = format != nullptr ? format : ""; *f != 0; ++f) {
        ArgumentWord a;
        a.genre = *f;
        switch (*f) {
            case 'd': a.reel = va_arg(valeurs, double); break;
            case 'i': a.entier = static_cast<int16_t>(va_arg(valeurs, int)); break;
            case 'l': a.entier = va_arg(valeurs, int32_t); break;
            case 's': {
                const char* s = va_arg(valeurs, const char*);
                a.chaine = s != nullptr ? s : "";
                break;
            }
            default: va_end(valeurs); return 0;
        }
        bloc.arguments.push_back(std::move(a));
    }
    va_end(valeurs);
    return EnvoieCommandeWord(commande, 0, static_cast<int>(bloc.arguments.size()), bloc.arguments.data(), &bloc,
                              attendre);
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
