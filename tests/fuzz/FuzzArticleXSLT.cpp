// Any bytes as a dictionary article given to the article style sheet: the
// page is HTML or empty, never a crash, and no byte of a file outside the
// article comes into it.
#include <cstring>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/window/TabOuvrages.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string xml(reinterpret_cast<const char*>(donnees), taille);
    const std::string html = TabOuvrages::appliqueDicosElvorinXSLT(xml);
    FUZZ_VERIFIE(html.empty() || html.find("<html") != std::string::npos);
    // The seeds name the password file: its lines never reach a page (an
    // article that writes those bytes itself may show them).
    if (xml.find("root:x:") == std::string::npos) FUZZ_VERIFIE(html.find("root:x:") == std::string::npos);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    auto octets = [](const std::string& s) { return Octets(s.begin(), s.end()); };
    XMLGenerateurDefinitions g;
    g.MetsVedette(UniChaine("café", UniChaine::kCodageUTF8));
    g.MetsCategorieAbregee(UniChaine("n.m.", UniChaine::kCodageUTF8));
    for (int i = 0; i < 3; ++i) {
        auto* n = new XMLGenerateurDefinitions::Niveau();
        n->mesAtomes.push_back({{}, UniChaine("Une boisson <i>chaude</i>.", UniChaine::kCodageUTF8)});
        n->AjouteSousNiveau()->mesAtomes.push_back({{}, UniChaine("Un lieu.", UniChaine::kCodageUTF8)});
        g.mesNiveaux.push_back(n);
    }
    g.CompteElements();
    return {octets(g.GenereDefinitions(2).PreteCString(UniChaine::kCodageUTF8)),
            octets("<!DOCTYPE dicos [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><dicos><sens>&x;</sens></dicos>"),
            octets("<!DOCTYPE dicos SYSTEM \"file:///etc/passwd\"><dicos/>"),
            octets("<dicos><url lien=\"javascript:x\"/><niveau><niveau/></niveau><premiersurlignement/></dicos>"),
            octets("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">"
                   "<!ENTITY c \"&b;&b;&b;&b;&b;\">]><dicos>&c;</dicos>")};
}
