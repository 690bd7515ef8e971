/*
 * Plays the game's sounds through SDL2_mixer. Open starts the audio subsystem and the device,
 * Prepare loads a WAV file and hands out its index in sounds_, and Play puts that sound on the
 * mixer channel whose number is the voice. Close frees the sounds and forgets the voices, so
 * handles from before it mean nothing afterwards.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/sdl/SdlSession.h"
#include "platform/ComponentError.h"

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::Open() {
  if (open_) return;
  if (!TryStartSubsystem(SDL_INIT_AUDIO)) ThrowSdlError("cannot start the sound");
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // Copied first, as quitting the subsystem may overwrite the error text.
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw ComponentError("cannot open the sound device: " + reason);
  }
  // Voices are numbered from 0 as the game adds them.
  Mix_AllocateChannels(0);
  voices_ = 0;
  open_ = true;
}

void SdlAudio::Close() {
  if (!open_) return;
  // Channels stop before the chunks they play are freed.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* sound : sounds_) Mix_FreeChunk(sound);
  sounds_.clear();
  voices_ = 0;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

AudioOut::SoundHandle SdlAudio::Prepare(std::span<const std::uint8_t> wavFile) {
  if (!open_) throw ComponentError("the sound device is not open");
  Mix_Chunk* sound = Mix_LoadWAV_RW(SDL_RWFromConstMem(wavFile.data(), int(wavFile.size())), 1);
  if (!sound) throw ComponentError(std::string("cannot read a sound: ") + Mix_GetError());
  sounds_.push_back(sound);
  return SoundHandle(sounds_.size() - 1);
}

AudioOut::Voice SdlAudio::NewVoice() {
  if (!open_) throw ComponentError("the sound device is not open");
  // With 2 voices this asks for 3 channels and returns voice 2.
  voices_ = Mix_AllocateChannels(voices_ + 1);
  return voices_ - 1;
}

void SdlAudio::Play(Voice voice, SoundHandle sound, bool loop) {
  if (!open_ || sound < 0 || std::size_t(sound) >= sounds_.size() || voice < 0 || voice >= voices_) return;
  Mix_PlayChannel(voice, sounds_[std::size_t(sound)], loop ? -1 : 0);
}

void SdlAudio::Stop(Voice voice) {
  if (open_ && voice >= 0 && voice < voices_) Mix_HaltChannel(voice);
}

bool SdlAudio::Playing(Voice voice) { return open_ && voice >= 0 && voice < voices_ && Mix_Playing(voice) != 0; }
