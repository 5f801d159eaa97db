/*
 * Joins the profile catalogue and editor to the window as one subsystem: a name, a function that
 * adds the controls and one that wires them. Wiring also publishes parts of the ProfileState under
 * text names; each is a function that reads the state when called, so a reader gets the present
 * value.
 */
#include "profiles/profiles.h"

#include "app/app.h"
#include "platform/text.h"
#include "profiles/catalogue.h"
#include "profiles/editor.h"
#include "profiles/profile_form.h"
#include "profiles/profile_state.h"

namespace q::profiles {

namespace {

void wire(app::App& app) {
    wireProfiles(app);
    app.hooks.prepareCatalogue = prepareCatalogue;
    app.hooks.leaveProfile = [](app::App& a) { saveIfChanged(a); };
    app.contextValues["AccessKind"] = [](const app::App& a) { return profileState(a).accessKind; };
    app.contextValues["KnownProfiles"] = [](const app::App& a) { return profileState(a).knownProfiles; };
    app.contextValues["CurrentProfile"] = [](const app::App& a) { return profileState(a).currentProfile; };
    app.contextValues["ProfileChoices"] = [](const app::App& a) { return platform::join(profileState(a).choiceList, ","); };
    app.contextValues["EntryLine"] = [](const app::App& a) { return profileState(a).entryLine; };
}

}  // namespace

ProfileHooks& profileHooks(const app::App& app) { return app.state<ProfileHooks>(); }

void showTestBar(app::App& app) {
    // Calling an empty std::function throws, so without a hook nothing is done.
    if (const auto& show = profileHooks(app).showTestBar) show(app);
}

app::Subsystem subsystem() { return {"profiles", appendProfileControls, wire}; }

}  // namespace q::profiles
