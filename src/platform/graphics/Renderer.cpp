/*
 * Draws each DrawList through an SDL renderer and either presents it or reads it back as a
 * Picture. Textures are kept by their source, which is held weakly, so a texture goes once its
 * source has gone. Large pictures can be uploaded ahead, a strip after each presented frame, and
 * are finished at once if a batch needs them sooner. Blurs work on a chain of ever smaller target
 * textures, of which level 0 is the frame itself, so a list with a blur has to be drawn by
 * DrawFrame.
 */
#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavik {
namespace {

// The result is source + destination * (1 - source alpha). The source is taken whole because its
// colour has been multiplied by alpha already.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The software renderer has only the standard blend modes.
void BlendPremultiplied(SDL_Texture* texture) {
    if (SDL_SetTextureBlendMode(texture, Premultiplied()) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Multiplies by alpha just when the blend mode expects it; SDL's standard blending does that
// itself. Values are held to 0 to 255 and rounded, so 0.5 gives 128.
SDL_Color ToSdl(Color color, bool premultiply) {
    const auto byte = [](float value) {
        return static_cast<Uint8>(value >= 1 ? 255 : value > 0 ? value * 255 + 0.5f : 0);
    };
    const float factor = premultiply ? color.a : 1;
    return {byte(color.r * factor), byte(color.g * factor), byte(color.b * factor), byte(color.a)};
}

SDL_Rect ToSdl(Rect rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.Max().x) - whole(rect.x), whole(rect.Max().y) - whole(rect.y)};
}

}  // namespace

// While a texture is the render target this is that texture's size, which Smear counts on;
// otherwise it is the window's.
Vec2 Renderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Present(const DrawList& list, Vec2 corner, Picture* shown) {
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), list.Width, list.Height};
    if (std::ranges::any_of(list.Batches, [](const DrawList::Batch& batch) { return batch.BlurSteps > 0; })) {
        // A blur reads what is drawn under it, so such a frame is drawn on a texture first.
        DrawFrame(list);
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        // The draw colour is still the black that DrawFrame set, so what lies around the frame
        // comes out black.
        SDL_RenderClear(_renderer.get());
        SDL_SetTextureBlendMode(Level(0), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer.get(), Level(0), nullptr, &place);
    } else {
        // A frame as large as the screen is not kept for the blur that no longer shows.
        _levels.clear();
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer.get());
        // Batches and their clips count from the frame's corner, and the viewport moves both to
        // its place in the window.
        SDL_RenderSetViewport(_renderer.get(), &place);
        DrawBatches(list);
        SDL_RenderSetViewport(_renderer.get(), nullptr);
    }
    if (shown) {
        // What is presented is undefined afterwards, so it is read before.
        const Vec2 size = OutputSize();
        *shown = Picture(static_cast<int>(size.x), static_cast<int>(size.y));
        // Covers the whole output, with the black around the frame; if reading fails the caller
        // gets an empty picture.
        if (!shown->IsEmpty() && SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                      shown->Pixels().data(), shown->Width() * 4) != 0) {
            *shown = {};
        }
    }
    SDL_RenderPresent(_renderer.get());
    // Comes after presenting, so that the upload does not hold up the frame just drawn.
    StepUploads();
}

Picture Renderer::Render(const DrawList& list) {
    Picture picture(list.Width, list.Height);
    if (picture.IsEmpty()) return picture;
    DrawFrame(list);
    // Measured by the picture, whose sides may have been cut, so that the read fits its pixels.
    const SDL_Rect all{0, 0, picture.Width(), picture.Height()};
    SDL_RenderReadPixels(_renderer.get(), &all, SDL_PIXELFORMAT_ARGB8888, picture.Pixels().data(), picture.Width() * 4);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return picture;
}

void Renderer::ForgetTextures() {
    // Uploads hold plain pointers to textures that `_textures` owns, so neither may be cleared
    // without the other.
    _uploads.clear();
    _textures.clear();
    _levels.clear();
    _scrap.reset();
}

void Renderer::ForgetUnusedTextures() {
    std::erase_if(_uploads, [](const Upload& upload) { return upload.Source.expired(); });
    std::erase_if(_textures, [](const auto& texture) { return texture.first.expired(); });
}

void Renderer::UploadAhead(const std::shared_ptr<const TextureSource>& source) {
    // A source that has a texture is either uploaded or already queued, so asking twice does
    // nothing.
    if (!source || _textures.contains(source)) return;
    const Picture& picture = source->Pixels();
    Texture texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      picture.Width(), picture.Height()));
    if (!texture) return;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    BlendPremultiplied(texture.get());
    // The texture has no pixels yet: StepUploads, FinishUploads or TextureOf brings them.
    _uploads.push_back({source, texture.get()});
    _textures[source] = std::move(texture);
}

void Renderer::FinishUploads() {
    for (Upload& upload : _uploads) UploadRows(upload, std::numeric_limits<int>::max());
    _uploads.clear();
}

void Renderer::LetGoOfLastFrame() {
    if (!_scrap) {
        _scrap.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1));
    }
    if (!_scrap) return;
    // A frame of nothing, drawn to the end, takes the place of the last one; the window keeps that one's pixels.
    SDL_SetRenderTarget(_renderer.get(), _scrap.get());
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    Uint32 pixel = 0;
    // SDL queues its drawing commands; reading a pixel back makes it carry them out now.
    SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
}

// Sends the next strip and returns true when nothing is left to do, also when the source has gone.
// A picture 250 rows high, sent 100 at a time, goes as 100, 100 and 50, and the third call returns
// true.
bool Renderer::UploadRows(Upload& upload, int rows) {
    const std::shared_ptr<const TextureSource> source = upload.Source.lock();
    if (!source) return true;
    const Picture& picture = source->Pixels();
    const int count = std::min(rows, picture.Height() - upload.Rows);
    if (count > 0) {
        const SDL_Rect strip{0, upload.Rows, picture.Width(), count};
        SDL_UpdateTexture(upload.Texture, &strip,
                          picture.Pixels().data() + static_cast<std::size_t>(upload.Rows) * picture.Width(),
                          picture.Width() * 4);
        upload.Rows += count;
    }
    if (upload.Rows < picture.Height()) return false;
    // Not before the last row, as each strip is read from the pixels in memory.
    source->LetGo();
    return true;
}

void Renderer::StepUploads() {
    if (!_uploads.empty() && UploadRows(_uploads.front(), kRowsPerFrame)) _uploads.erase(_uploads.begin());
}

void Renderer::DrawFrame(const DrawList& list) {
    // The levels are sized from the frame, so a new size makes the whole chain useless.
    if (_width != list.Width || _height != list.Height) _levels.clear();
    _width = list.Width;
    _height = list.Height;

    // Stays the render target on return, so that Render can read from it; callers set the target
    // back themselves.
    SDL_SetRenderTarget(_renderer.get(), Level(0));
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    DrawBatches(list);
}

void Renderer::DrawBatches(const DrawList& list) {
    ForgetUnusedTextures();
    for (const DrawList::Batch& batch : list.Batches) DrawBatch(batch);
    // Otherwise the last batch's clip would also cut what is drawn next on this target.
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void Renderer::DrawBatch(const DrawList::Batch& batch) {
    const SDL_Rect clip = ToSdl(batch.Clip);
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_Texture* texture = batch.BlurSteps > 0 ? BlurFrame(batch.BlurSteps) : TextureOf(batch.Texture);
    // A batch whose texture could not be made is left out, rather than drawn as plain coloured
    // triangles.
    if (batch.Texture && !texture) return;

    // The tints must match the blend mode that was accepted, so the outcome decides how they are
    // converted.
    const bool premultiply = SDL_SetRenderDrawBlendMode(_renderer.get(), Premultiplied()) == 0;
    if (!premultiply) SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    _vertices.clear();
    for (const auto& [position, tint, uv] : batch.Triangles.Vertices) {
        _vertices.push_back({{position.x, position.y}, ToSdl(tint, premultiply), {Clamp01(uv.x), Clamp01(uv.y)}});
    }
    // Set after BlurFrame, which changes the render target and must copy whole levels without a
    // clip.
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       batch.Triangles.Indices.data(), static_cast<int>(batch.Triangles.Indices.size()));
}

SDL_Texture* Renderer::TextureOf(const std::shared_ptr<const TextureSource>& source) {
    if (!source) return nullptr;
    // One still being uploaded is needed whole now.
    const auto upload = std::ranges::find_if(_uploads, [&source](const Upload& ahead) {
        // Neither comes before the other when both share one owner; this compares a weak pointer
        // without locking it.
        return !ahead.Source.owner_before(source) && !source.owner_before(ahead.Source);
    });
    if (upload != _uploads.end()) {
        UploadRows(*upload, std::numeric_limits<int>::max());
        _uploads.erase(upload);
    }
    // Adds an empty entry for a new source. If creating the texture fails, the entry stays empty
    // and the next draw tries again.
    Texture& texture = _textures[source];
    if (!texture) {
        const Picture& picture = source->Pixels();
        texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        picture.Width(), picture.Height()));
        SDL_UpdateTexture(texture.get(), nullptr, picture.Pixels().data(), picture.Width() * 4);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        BlendPremultiplied(texture.get());
        // Without a texture the pixels are kept for that next try.
        if (texture) source->LetGo();
    }
    return texture.get();
}

// Halving with a smear and doubling back again is close to a Gaussian blur, and needs no shader.
SDL_Texture* Renderer::BlurFrame(int steps) {
    // For 3 steps at 1920 x 1080 the frame goes down to 960 x 540, 480 x 270 and 240 x 135, then
    // back up to 960 x 540. The batch's triangles stretch that level over the frame. Smear draws
    // on the target that Resample has just set, so the two must stay in this order.
    for (int step = 1; step <= steps; ++step) {
        Resample(Level(step - 1), Level(step));
        if (step > 1) Smear(Level(step - 1));
    }
    for (int step = steps - 1; step >= 1; --step) Resample(Level(step + 1), Level(step));
    // The batch is about to be drawn on the frame, while the passes above left a smaller level as
    // the target.
    SDL_SetRenderTarget(_renderer.get(), Level(0));
    // The passes may have left another blend mode on this level.
    BlendPremultiplied(Level(1));
    return Level(1);
}

SDL_Texture* Renderer::Level(int step) {
    // Makes the levels that are still missing, each half the one before and at least one pixel: a
    // width of 5 gives 5, 2, 1, 1. DrawFrame must have set the size first.
    for (int next = static_cast<int>(_levels.size()); next <= step; ++next) {
        _levels.emplace_back(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               std::max(_width >> next, 1), std::max(_height >> next, 1)));
        SDL_SetTextureScaleMode(_levels.back().get(), SDL_ScaleModeLinear);
    }
    return _levels[step].get();
}

void Renderer::Resample(SDL_Texture* from, SDL_Texture* to) {
    SDL_SetRenderTarget(_renderer.get(), to);
    // Replaces what the target held from an earlier blur instead of mixing with it.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer.get(), from, nullptr, nullptr);
}

void Renderer::Smear(SDL_Texture* from) {
    // In pixels of the target, which is half the size of `from`, so each shift is 1.5 pixels
    // there.
    constexpr Vec2 kShifts[] = {{-0.75f, -0.75f}, {0.75f, -0.75f}, {-0.75f, 0.75f}, {0.75f, 0.75f}};
    const Vec2 size = OutputSize();
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    int copies = 1;
    for (const Vec2 shift : kShifts) {
        const SDL_FRect place{shift.x, shift.y, size.x, size.y};
        // Gives all five copies, the one from Resample and these four, about the same weight: the
        // alphas are 127, 85, 63 and 51, or a half, a third, a quarter and a fifth of 255.
        SDL_SetTextureAlphaMod(from, static_cast<Uint8>(SDL_ALPHA_OPAQUE / ++copies));
        SDL_RenderCopyF(_renderer.get(), from, nullptr, &place);
    }
    // The level is drawn again later, on the way back up or as the blur itself, and would
    // otherwise be faint.
    SDL_SetTextureAlphaMod(from, SDL_ALPHA_OPAQUE);
}

}  // namespace tavik
