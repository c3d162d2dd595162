#include "app/corrector/TooltipTexte.h"

#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"

int TooltipTexte::AjouteIconeAnalysePartielle()
{
    ++monNbIconesPartielles;
    return ++monNbIcones;
}

int TooltipTexte::AjouteBoutonLien(std::uint16_t numero, int sorte)
{
    mesLiens.push_back({numero, sorte});
    return monNbIcones++;
}

void TooltipTexte::RemplisBulle(oSTstream& flux, int choix)
{
    monTexte.assign(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte()));
    monChoix = choix;
}

void TooltipTexte::Vide()
{
    monTexte.clear();
    mesLiens.clear();
    monNbIcones = 0;
    monNbIconesPartielles = 0;
    monChoix = -1;
}

std::string TooltipTexte::DonneTexteUTF8() const
{
    UniChaine texte(monTexte, UniChaine::kCodageMacRoman);
    texte.ConvertisEspacesAnalyseur();
    std::string utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    for (char& c : utf8)
        if (c == '\r') c = '\n';
    return utf8;
}
