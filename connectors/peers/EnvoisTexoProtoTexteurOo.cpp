#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/TexoProtoTexteurOo.h"

using plat::ValeurIPC;
namespace tp = texoproto;

namespace {

void Sans(const char* nom, const char* selecteur, std::vector<ValeurIPC> arguments = {})
{
    EnvoieTexoProto(nom, selecteur, std::move(arguments));
}

// The integer reply; `defaut` when none came.
std::int32_t Entier(const char* nom, const char* selecteur, std::int32_t defaut, std::vector<ValeurIPC> arguments = {})
{
    ValeurIPC r;
    std::int32_t e = defaut;
    if (!EnvoieTexoProto(nom, selecteur, std::move(arguments), &r) || !LisEntierTexoProto(r, e)) return defaut;
    return e;
}

// A flag: the integer reply non-zero; `defaut` when none came.
bool Drapeau(const char* nom, const char* selecteur, bool defaut)
{
    ValeurIPC r;
    std::int32_t e = 0;
    if (!EnvoieTexoProto(nom, selecteur, {}, &r) || !LisEntierTexoProto(r, e)) return defaut;
    return e != 0;
}

std::optional<std::u16string> Texte(const char* nom, const char* selecteur, std::vector<ValeurIPC> arguments = {})
{
    ValeurIPC r;
    std::u16string t;
    if (!EnvoieTexoProto(nom, selecteur, std::move(arguments), &r) || !LisTexteTexoProto(r, t)) return std::nullopt;
    return t;
}

// At most `capacite` units of `t` into `tampon`, followed by a 0 unit when
// there is room; the units copied.
std::int32_t Copie(const std::u16string& t, UniChar* tampon, std::int32_t capacite)
{
    const auto n = static_cast<std::int32_t>(std::min<std::size_t>(t.size(), static_cast<std::size_t>(capacite)));
    if (n > 0) std::memcpy(tampon, t.data(), static_cast<std::size_t>(n) * sizeof(UniChar));
    if (n < capacite) tampon[n] = 0;
    return n;
}

std::int32_t CapaciteBloc(std::int32_t debut, std::int32_t fin)
{
    const std::int64_t n = static_cast<std::int64_t>(fin) - debut + 1;
    return n < 1 ? 1 : static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX));
}

ValeurIPC Unites(const UniChar* unites, std::int64_t nombre)
{
    if (unites == nullptr || nombre <= 0) return ValeurIPC::Utf16(std::u16string());
    return ValeurIPC::Utf16(std::u16string(unites, static_cast<std::size_t>(nombre)));
}

void Bloc(const char* nom, const char* selecteur, UniChar* tampon, std::int32_t debut, std::int32_t fin)
{
    if (tampon == nullptr) return;
    tampon[0] = 0;
    if (auto t = Texte(nom, selecteur, {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin)}))
        Copie(*t, tampon, CapaciteBloc(debut, fin));
}

void Nom(const char* nom, const char* selecteur, UniChar* tampon, std::int32_t& longueur)
{
    longueur = 0;
    if (tampon == nullptr) return;
    tampon[0] = 0;
    if (auto t = Texte(nom, selecteur)) longueur = Copie(*t, tampon, tp::kTailleNom);
}

}  // namespace

bool EnvoieTexoProto(const char* nom, const char* selecteur, std::vector<ValeurIPC> arguments, ValeurIPC* resultat)
{
    if (nom == nullptr || *nom == 0) return false;
    return AnnuairePairs::Envoie(nom, selecteur, std::move(arguments), resultat);
}

bool LisEntierTexoProto(const ValeurIPC& v, std::int32_t& entier)
{
    switch (v.DonneGenre()) {
        case ValeurIPC::Genre::Entier32:
        case ValeurIPC::Genre::Booleen: entier = AnnuairePairs::EnEntier(v); return true;
        case ValeurIPC::Genre::Entier64: {
            const std::int64_t e = v.EnEntier64();
            if (e < INT32_MIN || e > INT32_MAX) return false;
            entier = static_cast<std::int32_t>(e);
            return true;
        }
        default: return false;
    }
}

bool LisTexteTexoProto(const ValeurIPC& v, std::u16string& texte)
{
    if (v.DonneGenre() != ValeurIPC::Genre::Utf16 && v.DonneGenre() != ValeurIPC::Genre::Utf8) return false;
    texte = std::u16string(AnnuairePairs::EnTexte(v).Vue());
    return true;
}

void InitPourCorrecteurMac(const char* nom)
{
    Sans(nom, tp::kInitPourCorrecteur);
}
void InitPourOutilsMac(const char* nom)
{
    Sans(nom, tp::kInitPourOutils);
}
void ITexteurMac(const char* nom)
{
    Sans(nom, tp::kITexteur);
}
void SynchronisePositionsMac(const char* nom)
{
    Sans(nom, tp::kSynchronisePositions);
}
void RompsLienCorrecteurMac(const char* nom)
{
    Sans(nom, tp::kRompsLienCorrecteur);
}
void RompsLienTexteurMac(const char* nom)
{
    Sans(nom, tp::kRompsLienTexteur);
}
void RetourneAuTexteurMac(const char* nom)
{
    Sans(nom, tp::kRetourneAuTexteur);
}
void SuspendsMac(const char* nom)
{
    Sans(nom, tp::kSuspends);
}

void SelectionneIntervalleMac(const char* nom, std::int32_t debut, std::int32_t fin)
{
    Sans(nom, tp::kSelectionneIntervalle, {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin)});
}

void SelectionneApresRemplaceMac(const char* nom, std::int32_t longueur)
{
    Sans(nom, tp::kSelectionneApresRemplace, {ValeurIPC::Entier32(longueur)});
}

void RemplaceMotMac(const char* nom, const UniChar* unites, std::int32_t nombre)
{
    if (nom == nullptr) return;
    Sans(nom, tp::kRemplaceMot, {Unites(unites, nombre)});
}

void CorrigeDansTexteurMac(const char* nom, std::int32_t debut, std::int32_t fin, std::int32_t delta,
                           const UniChar* unites)
{
    if (nom == nullptr) return;
    const std::int64_t n = static_cast<std::int64_t>(fin) - debut + delta;
    Sans(nom, tp::kCorrigeDansTexteur,
         {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin), ValeurIPC::Entier32(delta), Unites(unites, n)});
}

std::int32_t DonneFinDocMac(const char* nom)
{
    return Entier(nom, tp::kDonneFinDoc, tp::kEntierParDefaut);
}
std::int32_t DonneDebutSelDsTexteMac(const char* nom)
{
    return Entier(nom, tp::kDonneDebutSelDsTexte, tp::kEntierParDefaut);
}
std::int32_t DonneFinSelDsTexteMac(const char* nom)
{
    return Entier(nom, tp::kDonneFinSelDsTexte, tp::kEntierParDefaut);
}
std::int32_t TailleBlocDeTexteMac(const char* nom)
{
    return Entier(nom, tp::kTailleBlocDeTexte, tp::kEntierParDefaut);
}

std::int32_t DonnePosFinBoiteMac(const char* nom, std::int32_t position)
{
    return Entier(nom, tp::kDonnePosFinBoite, tp::kEntierParDefaut, {ValeurIPC::Entier32(position)});
}

bool PermetsRetourDeCharriotMac(const char* nom)
{
    return Drapeau(nom, tp::kPermetsRetourDeCharriot, tp::kDrapeauParDefaut);
}

bool DocEstMortMac(const char* nom)
{
    return Drapeau(nom, tp::kDocEstMort, tp::kDocEstMortParDefaut);
}

bool PeutCorrigerMac(const char* nom, std::int32_t debut, std::int32_t fin, const UniChar* unites)
{
    if (nom == nullptr) return tp::kDrapeauParDefaut;
    std::u16string s;
    if (fin > debut && unites != nullptr) s.assign(unites, static_cast<std::size_t>(fin - debut));
    if (fin >= debut) s.push_back(0);
    ValeurIPC r;
    std::int32_t e = 0;
    if (!EnvoieTexoProto(nom, tp::kPeutCorriger,
                         {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin), ValeurIPC::Utf16(std::move(s))}, &r) ||
        !LisEntierTexoProto(r, e))
        return tp::kDrapeauParDefaut;
    return e != 0;
}

void DonneBlocMac(const char* nom, UniChar* tampon, std::int32_t debut, std::int32_t fin)
{
    Bloc(nom, tp::kDonneBloc, tampon, debut, fin);
}

void DonneTexteSelectionnayMac(const char* nom, UniChar* tampon, std::int32_t debut, std::int32_t fin)
{
    Bloc(nom, tp::kDonneTexteSelectionnay, tampon, debut, fin);
}

void DonneTitreDocMac(const char* nom, UniChar* tampon, std::int32_t& longueur)
{
    Nom(nom, tp::kDonneTitreDoc, tampon, longueur);
}

std::optional<std::u16string> DonneRetourDeCharriotMac(const char* nom)
{
    return Texte(nom, tp::kDonneRetourDeCharriot);
}

std::optional<std::u16string> DonneListePosFinBoiteMac(const char* nom)
{
    return Texte(nom, tp::kDonneListePosFinBoite);
}

std::optional<std::u16string> DonneSelectionMac(const char* nom)
{
    return Texte(nom, tp::kDonneSelection);
}

void CreeInterfaceTexteurOpenOfficeWriterMac(UniChar* tampon, std::int32_t& longueur)
{
    Nom(tp::kNomFabriqueOo, tp::kCreeWriter, tampon, longueur);
}

void CreeInterfaceTexteurOpenOfficeCalcMac(UniChar* tampon, std::int32_t& longueur)
{
    Nom(tp::kNomFabriqueOo, tp::kCreeCalc, tampon, longueur);
}

void CreeInterfaceTexteurOpenOfficeImpressMac(UniChar* tampon, std::int32_t& longueur)
{
    Nom(tp::kNomFabriqueOo, tp::kCreeImpress, tampon, longueur);
}

void CreeInterfaceTexteurOpenOfficeDrawMac(UniChar* tampon, std::int32_t& longueur)
{
    Nom(tp::kNomFabriqueOo, tp::kCreeDraw, tampon, longueur);
}
