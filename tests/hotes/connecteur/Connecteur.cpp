// The test connector: sends one request of class 'TexQ' to a process and
// prints its reply.
//
//     connecteur PID ID [CLE=VALEUR]...
//
// ID is the request's four-character ID ('Corr', 'Dico', 'Modu'...); each
// CLE (four characters) becomes a parameter: a VALEUR starting with '#' a
// 32-bit integer ('long'), one starting with '@' an enumeration ('enum',
// its four characters), one starting with '^' a C string ('cstr': the
// rest in Mac Roman, ended by its NUL), anything else a text (UTF-8 on the
// command line, sent in Mac Roman). It waits for the reply at most 10 seconds and prints
// "erreur N" (the sending error), "parametres N" (the number of parameters
// of the reply) and, for each, "KEY TYPE". Exit status: 0 when the reply
// came, 1 when it did not, 2 on bad usage.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/text/UniChaine.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/EnvoiAE.h"

using namespace plat;

namespace {

std::string Code(OSType c)
{
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((c >> (24 - 8 * i)) & 0xFF);
    return s;
}

OSType CodeDe(const std::string& t)
{
    return CodeQuatreCar(t.c_str());
}

int Usage()
{
    std::fprintf(stderr, "usage: connecteur PID ID [CLE=VALEUR]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return Usage();
    char* fin = nullptr;
    const long pid = std::strtol(argv[1], &fin, 10);
    const std::string id = argv[2];
    if (fin == argv[1] || *fin != 0 || pid <= 0 || id.size() != 4) return Usage();
    const DescripteurAE cible = EnvoiAE::AdresseProcessus(static_cast<pid_t>(pid));
    DescripteurAE requete = DescripteurAE::Evenement(CodeQuatreCar("TexQ"), CodeDe(id), cible);
    for (int i = 3; i < argc; ++i) {
        const std::string p = argv[i];
        const std::size_t egal = p.find('=');
        if (egal != 4) return Usage();
        const OSType cle = CodeDe(p.substr(0, 4));
        const std::string valeur = p.substr(5);
        if (!valeur.empty() && valeur[0] == '#') {
            requete.MetsParametre(cle,
                                  DescripteurAE::Entier32(static_cast<std::int32_t>(std::atol(valeur.c_str() + 1))));
        } else if (!valeur.empty() && valeur[0] == '^') {
            const UniChaine u(valeur.c_str() + 1, UniChaine::kCodageUTF8);
            std::string octets = u.PreteCString(UniChaine::kCodageMacRoman);
            octets.push_back('\0');
            requete.MetsParametre(cle, DescripteurAE::Texte(CodeQuatreCar("cstr"), octets));
        } else if (!valeur.empty() && valeur[0] == '@' && valeur.size() == 5) {
            requete.MetsParametre(cle, DescripteurAE::Code(typeEnumerated, CodeDe(valeur.substr(1))));
        } else {
            const UniChaine u(valeur.c_str(), UniChaine::kCodageUTF8);
            requete.MetsParametre(cle, DescripteurAE::Texte(typeChar, u.PreteCString(UniChaine::kCodageMacRoman)));
        }
    }
    DescripteurAE reponse;
    const OSErr err = EnvoiAE::Envoie(requete, &reponse, kAEWaitReply | kAENeverInteract, 600);
    std::printf("erreur %d\n", static_cast<int>(err));
    std::printf("parametres %zu\n", reponse.Elements().size());
    for (const auto& [cle, valeur] : reponse.Elements())
        std::printf("%s %s\n", Code(cle).c_str(), Code(valeur.Type()).c_str());
    return err == noErr ? 0 : 1;
}
