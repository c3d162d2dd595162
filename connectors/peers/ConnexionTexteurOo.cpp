#include "connectors/peers/ConnexionTexteurOo.h"

#include "connectors/core/EnvoisAgentElvorin.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/peers/TexoProtoTexteurOo.h"

namespace {

UniChaine EnUni(const std::optional<std::u16string>& t)
{
    return t ? UniChaine(t->data(), static_cast<int>(t->size())) : UniChaine();
}

}  // namespace

ConnexionTexteurOo::ConnexionTexteurOo(const char* nom)
{
    if (nom == nullptr) return;
    const UniChaine u(nom, UniChaine::kCodageMacRoman);
    const char* utf8 = u.PreteCString(UniChaine::kCodageUTF8);
    monNomServeur = utf8 == nullptr ? std::string() : std::string(utf8);
}

ConnexionTexteurOo::ConnexionTexteurOo(int sorte)
{
    UniChar tampon[texoproto::kTailleNom];
    std::int32_t longueur = 0;
    switch (sorte) {
        case texoproto::kSorteCalc: CreeInterfaceTexteurOpenOfficeCalcMac(tampon, longueur); break;
        case texoproto::kSorteDraw: CreeInterfaceTexteurOpenOfficeDrawMac(tampon, longueur); break;
        case texoproto::kSorteImpress: CreeInterfaceTexteurOpenOfficeImpressMac(tampon, longueur); break;
        case texoproto::kSorteWriter: CreeInterfaceTexteurOpenOfficeWriterMac(tampon, longueur); break;
        default: return;
    }
    if (longueur <= 0) return;
    const UniChaine u(tampon, longueur);
    const char* utf8 = u.PreteCString(UniChaine::kCodageUTF8);
    if (utf8 != nullptr && *utf8 != 0) monNomServeur = std::string(utf8);
}

ConnexionTexteurOo::~ConnexionTexteurOo() = default;

void ConnexionTexteurOo::InitPourCorrecteur()
{
    InitPourCorrecteurMac(Nom());
}
void ConnexionTexteurOo::InitPourOutils()
{
    InitPourOutilsMac(Nom());
}
void ConnexionTexteurOo::ITexteur()
{
    ITexteurMac(Nom());
}
void ConnexionTexteurOo::SynchronisePositions()
{
    SynchronisePositionsMac(Nom());
}
void ConnexionTexteurOo::RompsLienCorrecteur()
{
    RompsLienCorrecteurMac(Nom());
}
void ConnexionTexteurOo::RompsLienTexteur()
{
    RompsLienTexteurMac(Nom());
}
void ConnexionTexteurOo::RetourneAuTexteur()
{
    RetourneAuTexteurMac(Nom());
}
void ConnexionTexteurOo::Suspends()
{
    SuspendsMac(Nom());
}
std::int32_t ConnexionTexteurOo::DonneFinDoc()
{
    return DonneFinDocMac(Nom());
}
std::int32_t ConnexionTexteurOo::DonneDebutSelDsTexte()
{
    return DonneDebutSelDsTexteMac(Nom());
}
std::int32_t ConnexionTexteurOo::DonneFinSelDsTexte()
{
    return DonneFinSelDsTexteMac(Nom());
}
std::int32_t ConnexionTexteurOo::TailleBlocDeTexte()
{
    return TailleBlocDeTexteMac(Nom());
}
std::int32_t ConnexionTexteurOo::DonnePosFinBoite(std::int32_t position)
{
    return DonnePosFinBoiteMac(Nom(), position);
}
bool ConnexionTexteurOo::PermetsRetourDeCharriot()
{
    return PermetsRetourDeCharriotMac(Nom());
}
bool ConnexionTexteurOo::DocEstMort()
{
    return DocEstMortMac(Nom());
}

bool ConnexionTexteurOo::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChar* unites)
{
    return PeutCorrigerMac(Nom(), debut, fin, unites);
}

void ConnexionTexteurOo::SelectionneIntervalle(std::int32_t debut, std::int32_t fin)
{
    SelectionneIntervalleMac(Nom(), debut, fin);
}

void ConnexionTexteurOo::SelectionneApresRemplace(std::int32_t longueur)
{
    SelectionneApresRemplaceMac(Nom(), longueur);
}

void ConnexionTexteurOo::RemplaceMot(const UniChar* unites, std::int32_t nombre)
{
    RemplaceMotMac(Nom(), unites, nombre);
}

void ConnexionTexteurOo::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t delta,
                                            const UniChar* unites, bool /*suite*/)
{
    CorrigeDansTexteurMac(Nom(), debut, fin, delta, unites);
}

void ConnexionTexteurOo::DonneBloc(UniChar* tampon, std::int32_t debut, std::int32_t fin)
{
    DonneBlocMac(Nom(), tampon, debut, fin);
}

void ConnexionTexteurOo::DonneTexteSelectionnay(UniChar* tampon, std::int32_t debut, std::int32_t fin)
{
    DonneTexteSelectionnayMac(Nom(), tampon, debut, fin);
}

void ConnexionTexteurOo::DonneTitreDoc(UniChar* tampon, std::int32_t& longueur)
{
    DonneTitreDocMac(Nom(), tampon, longueur);
}

UniChaine ConnexionTexteurOo::DonneRetourDeCharriot()
{
    return EnUni(DonneRetourDeCharriotMac(Nom()));
}
UniChaine ConnexionTexteurOo::DonneListePosFinBoite()
{
    return EnUni(DonneListePosFinBoiteMac(Nom()));
}
UniChaine ConnexionTexteurOo::DonneSelection()
{
    return EnUni(DonneSelectionMac(Nom()));
}

UniChaine ConnexionTexteurOo::DonneTexteDuCourriel(const std::string& nom, const std::string& identifiant)
{
    return DonneTexteDuCourrielMac(nom, identifiant);
}

UniChaine ConnexionTexteurOo::DonneTexteDuCourrielThunderbird(const std::string& identifiant)
{
    return DonneTexteDuCourrielThunderbirdMac(identifiant);
}
