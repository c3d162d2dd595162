// The definitions converter over a coded text of any bytes (the text a
// reading's coded definitions would give): the model is built, counted and
// written as both articles at the main and secondary positions. Every byte
// is read inside the text; the counts stay within what the text can hold;
// every text, angle brackets and ampersands among its bytes, gives
// well-formed articles.
#include <libxml/parser.h>

#include <string>
#include <vector>

#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "tests/fuzz/Harnais.h"

namespace {

bool BienForme(const UniChaine& article)
{
    const std::string xml = article.PreteCString(UniChaine::kCodageUTF8);
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "article.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

std::string K(char code)
{
    return std::string("\x0B") + code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    XMLConvertisseurDefinitions convertisseur(nullptr, false, false);
    const auto g = convertisseur.ConvertisTexteCode(texte, UniChaine("mot", UniChaine::kCodageUTF8));
    FUZZ_VERIFIE(g != nullptr);
    FUZZ_VERIFIE(g->monNbDefinitions >= 0 && static_cast<size_t>(g->monNbDefinitions) <= taille);
    FUZZ_VERIFIE(g->monNbLocutions >= 0 && static_cast<size_t>(g->monNbLocutions) <= taille);
    for (const int position : {1, 2}) {
        const UniChaine def = g->GenereDefinitions(position);
        const UniChaine loc = g->GenereLocutions(position);
        FUZZ_VERIFIE(BienForme(def));
        FUZZ_VERIFIE(BienForme(loc));
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::string graines[] = {
        K('1') + "Premier." + K('2') + "Sous-sens." + K('3') + "Profond." + K('1') + "Second.",
        K('\x04') + "4" + "90[Vieilli]" + K('\x05') + " ou " + K('\x04') + "4" + "42[INFORM.]" + K('\x05') + K('1') +
            "Sens.",
        K('1') + "Sens." + K('E') + "un exemple" + K('e') + K('y') + "I12(L\x8Egende)_13_.",
        K('1') + "m^2 \\^ \xC7 a \xC8 mot: " + K('I') + "italique" + K('i'),
        K('1') + "Sens." + K('l') + "faire la cour" + K('c') + " ou " + K('C') + "3conter fleurette" + K('c') +
            "\xCA: aller; venir" + K('z') + "1" + K('c') + K('l') + "en" + K('c') + "\xCA: (fig.) chose; autre",
        K('P') + "Capitale : Paris" + K('1') + "Pays." + K('B') + "titre" + K('b') + K('1') + "Un." + K('v'),
        K('1') + "a < b > c &lt; &#0; &#x41; &nbsp; x^<" + K('E') + "si x > 2" + K('e') + K('y') + "I3(<b>)." + K('l') +
            "un <mot>" + K('c') + "\xCA: a &gt; b; c",
    };
    std::vector<fuzz::Octets> sortie;
    for (const auto& g : graines) sortie.emplace_back(g.begin(), g.end());
    return sortie;
}
