/*
 * Turns HTML into a title, a text and a list of links by one walk of libxml2's tree, and answers
 * scripts and messages by looking names up in maps. It also holds the process-wide choice of
 * engine: a factory kept under a lock, with this headless engine as the fallback. The strings and
 * links of a load replace those of the load before, while registered functions and objects stay.
 */
#include "platform/web/MoteurWebSansTete.h"

#include <mutex>
#include <utility>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstring>

namespace plat::web {

namespace {

std::string Contenu(xmlNode* n)
{
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c != nullptr ? reinterpret_cast<const char*>(c) : "";
    // libxml2 allocates the string it returns, so it is copied, then released here.
    xmlFree(c);
    return s;
}

std::string Attribut(xmlNode* n, const char* nom)
{
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nom));
    std::string s = v != nullptr ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

// Collapses runs of white space into one space, trimmed.
std::string Resserre(const std::string& s)
{
    std::string r;
    bool blanc = false;
    for (unsigned char c : s) {
        if (std::isspace(c)) {
            // A blank is only noted here and written before the next visible character, which
            // drops leading and trailing ones: "  a \n b " gives "a b".
            blanc = !r.empty();
        } else {
            if (blanc) r += ' ';
            blanc = false;
            r += static_cast<char>(c);
        }
    }
    return r;
}

// Walks siblings in the loop and children by recursion, so texte comes out in document order.
// dansCorps turns true below "body" and is passed down, which keeps text outside the body out.
void Parcours(xmlNode* n, std::string& titre, std::string& texte, std::vector<Lien>& liens, bool dansCorps)
{
    for (; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            const char* nom = reinterpret_cast<const char*>(n->name);
            if (std::strcmp(nom, "title") == 0 && titre.empty()) {
                titre = Resserre(Contenu(n));
                continue;
            }
            if (std::strcmp(nom, "script") == 0 || std::strcmp(nom, "style") == 0) continue;
            if (std::strcmp(nom, "a") == 0 && n->properties != nullptr) {
                // The walk still goes into the link's children, so its words appear in the page's
                // text too.
                liens.push_back({Attribut(n, "href"), Attribut(n, "target"), Resserre(Contenu(n))});
            }
            Parcours(n->children, titre, texte, liens, dansCorps || std::strcmp(nom, "body") == 0);
        } else if (n->type == XML_TEXT_NODE && dansCorps) {
            std::string t = Resserre(reinterpret_cast<const char*>(n->content));
            if (!t.empty()) {
                if (!texte.empty()) texte += ' ';
                texte += t;
            }
        }
    }
}

}  // namespace

MoteurWeb::~MoteurWeb() = default;

namespace {

std::mutex gVerrouFabrique;
MoteurWeb::Fabrique& FabriqueInstallee()
{
    // Built at the first call, so a factory can be installed during static initialisation.
    static MoteurWeb::Fabrique f;
    return f;
}

}  // namespace

MoteurWeb::Fabrique MoteurWeb::InstalleFabrique(Fabrique fabrique)
{
    std::lock_guard l(gVerrouFabrique);
    return std::exchange(FabriqueInstallee(), std::move(fabrique));
}

std::unique_ptr<MoteurWeb> MoteurWeb::CreeParDefaut()
{
    Fabrique f;
    {
        std::lock_guard l(gVerrouFabrique);
        // Copied under the lock and called after its release: a factory that calls
        // InstalleFabrique would otherwise block on the mutex its own thread holds.
        f = FabriqueInstallee();
    }
    if (f)
        if (auto moteur = f()) return moteur;
    return std::make_unique<MoteurWebSansTete>();
}

bool MoteurWebSansTete::ChargeHTML(const std::string& html, const std::string& urlBase)
{
    // Cleared before the checks, so a failed load leaves nothing of the previous page.
    titre_.clear();
    texte_.clear();
    liens_.clear();
    if (html.empty()) return false;
    htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), urlBase.c_str(), "UTF-8",
                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (doc == nullptr) return false;
    Parcours(xmlDocGetRootElement(doc), titre_, texte_, liens_, false);
    xmlFreeDoc(doc);
    return true;
}

std::string MoteurWebSansTete::EvalueScript(const std::string& script)
{
    std::string nom = script, argument;
    size_t p = script.find('(');
    if (p != std::string::npos && script.size() >= p + 2 && script.back() == ')') {
        nom = script.substr(0, p);
        // For cherche("mot"), p is 7 and the size 14: the argument is the 5 characters after the
        // parenthesis, and losing its quotes leaves mot. A call "f()" gives an empty argument.
        argument = script.substr(p + 1, script.size() - p - 2);
        if (argument.size() >= 2 && (argument.front() == '"' || argument.front() == '\'') &&
            argument.back() == argument.front()) {
            argument = argument.substr(1, argument.size() - 2);
        }
    }
    auto it = fonctions_.find(nom);
    return it == fonctions_.end() ? std::string() : it->second(argument);
}

bool MoteurWebSansTete::PosteMessage(const std::string& nom, const std::string& message)
{
    auto it = objets_.find(nom);
    if (it == objets_.end() || !it->second) return false;
    // The handler may register objects again: it is called from a copy.
    GestionnaireMessage g = it->second;
    g(message);
    return true;
}

}  // namespace plat::web
