#include "engine/lexicon/LexieVerbe.h"

#include <algorithm>
#include <cstring>

#include "base/containers/Tas.h"
#include "engine/lexicon/ConjugaisonVerbe.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/ServicesAnalexLexie.h"

namespace {

// Room for the forms of one code joined with "/".
constexpr int kTailleFormes = 4 * NiveauDeTRIE::kMaxChaine;

}  // namespace

bool LexieVerbe::InitialiseVerbe(ServicesAnalexLexie* analex, int32_t adresse, int32_t position,
                                 int32_t valeurConjugaison, const char* forme, int longueur, uint8_t options,
                                 uint16_t codeEntree)
{
    mesOptionsVerbe = options;
    maValeurConjugaison = valeurConjugaison;
    monIndicateurVerbe = 0;
    monEntierVerbe = 0;
    return Initialise(analex, adresse, position, forme, longueur, 151, codeEntree);
}

void LexieVerbe::LisTraitsVerbe(RecueilTraits& recueil)
{
    maPositionVerbe = maPositionLecture;
    estPrepare = 0;
    monCoocDico = nullptr;
    if (const NiveauDeTRIE* niveau = DonneNiveauLexique()) {
        NiveauDeTRIE::ModeleVerbe modele;
        maPositionLecture = niveau->LisModeleVerbe(maPositionLecture, modele, recueil);
        maListeRelations = modele.valeurs[0];
        maListeCooccurrences = static_cast<uint32_t>(modele.valeurs[1]);
    }
    Lexie::LisTraits(recueil);
}

int LexieVerbe::OptionsConjugaison(int options) const
{
    if ((options & kOptionLibre) == 0) {
        options |= kOptionVariante;
        if (monIndicateurE != 0) options |= kOptionIndicateurE;
    }
    return options;
}

int LexieVerbe::Conjugue(char* dest, int capacite, int code, int options)
{
    dest[0] = 0;
    const NiveauDeTRIE* niveau = DonneNiveauLexique();
    if (niveau == nullptr) return 0;
    // The verb's stems and ending classes are read once per thread.
    ConjugaisonVerbe* conjugaison = ConjugaisonVerbe::DonneEnCache(*niveau, monAdresse, maPositionVerbe);
    return conjugaison != nullptr ? conjugaison->Compose(code, options, DonneCasse(), dest, capacite) : 0;
}

int LexieVerbe::RemplaceRadicalFictif(char* dest, int capacite, int longueur) const
{
    const int lf = static_cast<int>(sizeof kRadicalFictif) - 1;
    if (maLongueurRadical == 0 || longueur < lf || std::memcmp(dest, kRadicalFictif, lf) != 0) return longueur;
    // The record's stem: never more than its form holds.
    const int radical = maForme != nullptr ? std::clamp<int>(maLongueurRadical, 0, maLongueurForme) : 0;
    const char* fin = dest + std::min(longueur, kLongueurRadicalFictif);
    const int reste = longueur - static_cast<int>(fin - dest);
    char tampon[kTailleFormes];
    int n = std::min(radical, static_cast<int>(sizeof tampon) - 1);
    if (n > 0) std::memcpy(tampon, maForme, static_cast<std::size_t>(n));
    const int r = std::min(reste, static_cast<int>(sizeof tampon) - 1 - n);
    if (r > 0) std::memcpy(tampon + n, fin, static_cast<std::size_t>(r));
    n += r;
    n = std::min(n, capacite - 1);
    std::memcpy(dest, tampon, static_cast<std::size_t>(n));
    dest[n] = 0;
    return n;
}

int LexieVerbe::DonneFormeConjuguee(char* dest, int capacite, int& longueur, int code, int options)
{
    longueur = 0;
    if (dest == nullptr || capacite <= 0) return 0;
    // The whole form first: the placeholder is replaced before the form is
    // cut to the caller's buffer.
    char tampon[kTailleFormes];
    const int resultat = Conjugue(tampon, sizeof tampon, code, OptionsConjugaison(options));
    tampon[sizeof tampon - 1] = 0;
    int n = static_cast<int>(std::strlen(tampon));
    n = RemplaceRadicalFictif(tampon, sizeof tampon, n);
    n = std::min(n, capacite - 1);
    std::memcpy(dest, tampon, static_cast<std::size_t>(n));
    dest[n] = 0;
    longueur = n;
    return resultat;
}

void LexieVerbe::CalculeGraphieVerbe()
{
    char tampon[kTailleFormes];
    int longueur = 0;
    for (int code : {kCodeInfinitif, kCodeSecours1, kCodeSecours2}) {
        DonneFormeConjuguee(tampon, sizeof tampon, longueur, code, 0);
        if (longueur != 0) break;
    }
    if (longueur == 0) tampon[0] = 0;
    MetsGraphie(tampon, longueur);
}

void LexieVerbe::PrepareCooccurrences()
{
    if (estPrepare) return;
    CoocDico* dico = nullptr;
    if (monAnalex != nullptr) {
        // The analyser's dictionary of the verb, shared by all its readings:
        // the analyser's pool is never emptied, so one built per reading
        // would grow with the text.
        dico = monAnalex->DonneCoocDicoVerbe(maListeCooccurrences != 0 ? static_cast<uint32_t>(maListeRelations) : 0,
                                             maListeCooccurrences);
        if (dico == nullptr && maListeCooccurrences == 0 && monTas != nullptr)
            dico = new (monTas) CoocDico(monAnalex->DonneDico());
    }
    // Without a pool the verb stays unprepared: a later demand tries again.
    if (dico == nullptr) return;
    monCoocDico = dico;
    estPrepare = 1;
}

Lexie* LexieVerbe::DonneLexieAuxiliaire() const
{
    // Preparing fills the record's own dictionary field once; the record is
    // never a constant object.
    auto* verbe = const_cast<LexieVerbe*>(this);
    verbe->PrepareCooccurrences();
    return verbe;
}

void LexieVerbe::CopieChampsVerbe(const LexieVerbe& source)
{
    maListeRelations = source.maListeRelations;
    maPositionVerbe = source.maPositionVerbe;
    maValeurConjugaison = source.maValeurConjugaison;
    mesOptionsVerbe = source.mesOptionsVerbe;
    maValeurVerbe = source.maValeurVerbe;
    monIndicateurVerbe = source.monIndicateurVerbe;
    estPrepare = source.estPrepare;
    maListeCooccurrences = source.maListeCooccurrences;
    monCoocDico = source.monCoocDico;
    monEntierVerbe = source.monEntierVerbe;
}

Lexie* LexieVerbe::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) LexieVerbe();
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->CopieChampsVerbe(*this);
    return copie;
}
