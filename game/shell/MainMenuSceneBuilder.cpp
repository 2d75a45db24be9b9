#include "game/shell/MainMenuSceneBuilder.h"

#include "engine/JsonField.h"
#include "game/shell/ShellSceneParts.h"

void MainMenuSceneBuilder::Build(engine::Engine& engine, engine::Scene&) {
    const engine::JsonDocument document = engine::JsonDocument::Load(shell::ContentFile(engine, contentFile));
    shell::AddCamera(engine, document.Root().Get("camera"));
}
