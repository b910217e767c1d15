/*
 * Encodes a surface as PNG in memory by giving SDL_image a custom stream whose writes append to a
 * string. The callbacks reach that string through the stream's user pointer. Both are locals of
 * encodePng, so the stream must not outlive the call.
 */
#include "platform/backend/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vt {
namespace {
// A write-only stream that appends to a string.
size_t appendTo(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 sizeOf(SDL_RWops* stream) {
  return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

Sint64 noSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  Sint64 size = sizeOf(stream);
  // Writes only append, so the position equals the size and a zero offset from either needs no
  // move.
  if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return size;
  return SDL_SetError("the PNG stream cannot seek");
}

size_t noRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

int closeStream(SDL_RWops*) { return 0; }
}  // namespace

std::optional<std::string> encodePng(SDL_Surface* surface, std::string& error) {
  std::string bytes;
  SDL_RWops stream{};
  stream.size = sizeOf;
  stream.seek = noSeek;
  stream.read = noRead;
  stream.write = appendTo;
  stream.close = closeStream;
  stream.type = SDL_RWOPS_UNKNOWN;
  stream.hidden.unknown.data1 = &bytes;
  // The 0 leaves the stream open: it is on the stack, not allocated by SDL.
  if (IMG_SavePNG_RW(surface, &stream, 0) != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  return bytes;
}

}  // namespace vt
