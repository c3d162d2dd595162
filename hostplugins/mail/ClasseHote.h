#pragma once
// A class of a mail host's run time: its name, its superclass and its
// methods by selector, instance methods and class methods apart. The
// plug-ins look the host's classes up by name (Nommee), change a class's
// superclass (a plug-in's class becoming a host bundle class) and exchange
// two methods' implementations in a class, which is how they get between
// the user's Send command and the host's own sending.
//
// The run time's classes are registered by name (Enregistre); the host
// keeps ownership. Main thread only, as the host's run time is used.

#include <map>
#include <string>

#include "hostplugins/mail/ObjetHote.h"

class ClasseHote {
public:
    // An instance method: the receiver and the argument.
    using Methode = std::function<ValeurHote(ObjetHote& receveur, const ValeurHote& argument)>;
    // A class method: the receiving class and the argument.
    using MethodeDeClasse = std::function<ValeurHote(ClasseHote& receveur, const ValeurHote& argument)>;

    explicit ClasseHote(std::string nom, ClasseHote* superclasse = nullptr);
    // Leaves the registry when it was registered.
    ~ClasseHote();
    ClasseHote(const ClasseHote&) = delete;
    ClasseHote& operator=(const ClasseHote&) = delete;

    const std::string& Nom() const { return monNom; }
    ClasseHote* Superclasse() const { return maSuperclasse; }
    // Sets the superclass at run time; false (nothing changed) when that
    // would make the class its own ancestor.
    bool MetsSuperclasse(ClasseHote* superclasse);
    // This class or one of its ancestors is `classe`.
    bool EstSousClasseDe(const ClasseHote* classe) const;

    void AjouteMethode(const std::string& selecteur, Methode methode);
    void AjouteMethodeDeClasse(const std::string& selecteur, MethodeDeClasse methode);
    // The method of the selector in this class or the nearest ancestor
    // that has it; null when none has.
    const Methode* Trouve(const std::string& selecteur) const;
    const MethodeDeClasse* TrouveDeClasse(const std::string& selecteur) const;
    bool RepondA(const std::string& selecteur) const { return TrouveDeClasse(selecteur) != nullptr; }
    // Runs a class method; an empty value when the class does not answer.
    ValeurHote Envoie(const std::string& selecteur, const ValeurHote& argument = {});

    // Exchanges the implementations of two instance methods of this class.
    // A method the class only inherits is first copied into it, so the
    // exchange changes this class and its subclasses and never the
    // ancestor that defined the method. False, with the reason in
    // `erreur`, when either selector has no method (nothing changed).
    bool EchangeImplementations(const std::string& a, const std::string& b, std::string& erreur);

    // ---- The run time's registry.
    // Registers the class under its name (a class of the same name
    // registered before is replaced).
    static void Enregistre(ClasseHote& classe);
    static void Retire(const ClasseHote& classe);
    // The class of that name; null when the run time has none.
    static ClasseHote* Nommee(const std::string& nom);

private:
    std::string monNom;
    ClasseHote* maSuperclasse;
    std::map<std::string, Methode> mesMethodes;
    std::map<std::string, MethodeDeClasse> mesMethodesDeClasse;
};
