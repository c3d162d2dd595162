#pragma once
// The definitions article of the benches of the article sheet and of the
// definitions tab: thirty senses, each with an example, two marks and a
// sub-sense, and a few locutions (UTF-8 XML, made once).

#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"

namespace banc {

inline const std::string& ArticleDefinitions()
{
    static const std::string article = []() -> std::string {
        auto U = [](const std::string& s) { return UniChaine(s.c_str(), UniChaine::kCodageUTF8); };
        XMLGenerateurDefinitions g;
        g.MetsVedette(U("maison"));
        g.MetsCategorieAbregee(U("n.f."));
        for (int i = 1; i <= 30; ++i) {
            auto* n = new XMLGenerateurDefinitions::Niveau();
            n->mesAtomes.push_back({{},
                                    U("Bâtiment servant d’habitation, sens " + std::to_string(i) +
                                      " : <i>une maison de campagne</i>, la maison familiale.")});
            n->AjouteSousNiveau()->mesAtomes.push_back({{}, U("Par extension, le foyer et ceux qui y vivent.")});
            g.mesNiveaux.push_back(n);
        }
        for (int i = 1; i <= 5; ++i) {
            auto* n = new XMLGenerateurDefinitions::Niveau();
            n->monTitre = U("à la maison " + std::to_string(i));
            n->AjouteSousNiveau()->mesAtomes.push_back({{}, U("Chez soi.")});
            g.mesLocutions.push_back(n);
        }
        g.CompteElements();
        return g.GenereDefinitions(2).PreteCString(UniChaine::kCodageUTF8);
    }();
    return article;
}

}  // namespace banc
