/*
 * Creates the audio piece and plays the sound independently of each other: without a template the
 * sound still plays, and without an audio service the piece is still returned.
 */
#include "immune/ImmuneAudio.h"

#include "core/SourceLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

vt::GameObject* ImmuneAudio::playPiece(vt::GameObject& owner, const std::string& id) {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject* piece = nullptr;
  if (const vt::Template* tmpl = SourceLoader::SetAudioPieceprefab()) {
    piece = &engine.instantiate(*tmpl, &owner);
  }
  if (vt::AudioSystem* audio = engine.findService<vt::AudioSystem>()) audio->play(id);
  return piece;
}
