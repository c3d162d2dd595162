/*
 * Keeps what the controller hands to a tooltip in plain members, to be read back without a window.
 */
#include "app/corrector/TooltipTexte.h"

#include "app/corrector/sChoixAffiche.h"

#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"

int TooltipTexte::AjouteIconeAnalysePartielle()
{
    // A partial-analysis icon takes a place among all the icons, so after one of them the first
    // link gets position 1.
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
    // Replacing '\r' byte by byte is sound in UTF-8, where a multi-byte character holds no byte
    // below 0x80.
    std::string utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    for (char& c : utf8)
        if (c == '\r') c = '\n';
    return utf8;
}

void TooltipTexte::MetsContenu(std::int16_t nombre, const sChoixAffiche* rows)
{
    monContenu.clear();
    // Null rows leave the content empty, since the previous rows are already cleared.
    for (std::int16_t i = 0; rows != nullptr && i < nombre; ++i) {
        const sChoixAffiche& r = rows[i];
        std::string ligne = r.monLibelle.PreteCString(UniChaine::kCodageUTF8);
        if (!r.mesClasses.EstVide()) {
            if (!ligne.empty()) ligne += ' ';
            ligne += r.mesClasses.PreteCString(UniChaine::kCodageUTF8);
        }
        monContenu.push_back(std::move(ligne));
    }
}
