#pragma once
// The drawing objects of a 3-D scene: spheres, boxes, grids, solid text,
// surfaces filled from code, instanced clouds of small spheres and trails.

#include "common/Scene3DObjects.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace scene3d_detail {
struct GridNodes;
struct TextNodes;
struct MeshNodes;
struct CloudNodes;
struct SpriteNodes;
} // namespace scene3d_detail

/// A sphere whose width, height and depth are its diameters.
class Sphere3D : public Shape3D {
    Q_OBJECT
public:
    explicit Sphere3D(Object3D* parent);
};

/// A box of width × height × depth.
class Cube3D : public Shape3D {
    Q_OBJECT
public:
    explicit Cube3D(Object3D* parent);
};

/// Lines in the object's XY plane over width × height, one every
/// lineSpacing units from the centre out, in the material's colour.
class Grid3D : public Shape3D {
    Q_OBJECT
public:
    explicit Grid3D(Object3D* parent);
    ~Grid3D() override;
    double lineSpacing() const { return m_spacing; }
    void setLineSpacing(double spacing);
    /// The lines of the current size and spacing (x1, y1, x2, y2 each, in
    /// the object's coordinates).
    std::vector<double> lines() const;

protected:
    scene3d::Mat4 bodyMatrix() const override;
    void sizeChanged() override { rebuild(); }

private:
    void rebuild();
    double m_spacing = 1.0;
    std::unique_ptr<scene3d_detail::GridNodes> m_grid;
};

/// Solid text, centred on the object's position, facing the viewer (−z).
/// The font size is the height of one em in scene units; the text is
/// shrunk, keeping its shape, to fit width × height when it is larger (a
/// width or height of 0 sets no limit; both are 0 at first). A stretched
/// text instead fills its box: it is made as large as fits both width and
/// height, keeping its shape, whatever the font size. The depth is the
/// thickness.
///
/// A text drawn on top (setDrawnOnTop) is a label: flat, its glyphs
/// smoothed at their edges (drawn from an anti-aliased picture of the
/// font), over everything else in the scene; its depth does not apply.
class Text3D : public Shape3D {
    Q_OBJECT
public:
    explicit Text3D(Object3D* parent);
    ~Text3D() override;
    QString text() const { return m_text; }
    void setText(const QString& text);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    /// The size of the drawn text in scene units (after fitting).
    double textWidth() const;
    double textHeight() const;
    /// The height of a digit of the text's font in scene units (after
    /// fitting): what a reader compares with other numbers.
    double digitHeight() const;

    /// A plate behind the text: a flat box of the text's size and `margin`
    /// more on each side, in the material's colour, `opacity` of it covering
    /// what lies behind. It follows the text's size and whether it is drawn
    /// on top. No material: no plate.
    void setPlate(MaterialSource* material, double opacity, double margin);
    /// The plate, while the text has one (a child of the text).
    Cube3D* plate() const { return m_plate; }

    /// A text facing the viewer stays upright and square to the view
    /// whatever the turns of the objects above it, and its digits stand
    /// `digitPixels` tall on the screen wherever it stands, however the
    /// view is turned, zoomed or sized; its plate follows it. Its own
    /// angles, scale and pivot do not apply. 0 (at first): the text turns
    /// with its parents at its font size.
    void setFacingViewer(double digitPixels);
    double facingPixels() const { return m_facingPixels; }
    /// Where a text facing the viewer stands against its position, on the
    /// screen: moved by `alongX` times half its width and `gapPixels`
    /// (−1: to the left of its position, 1: to the right, 0: centred on
    /// it), and likewise by `alongY` down the screen; then by `shiftX`
    /// and `shiftY` pixels (to keep it in the view).
    void setViewOffset(double alongX, double alongY, double gapPixels, double shiftX = 0.0, double shiftY = 0.0);
    scene3d::Mat4 localMatrix() const override;

protected:
    bool followsView() const override { return m_facingPixels > 0; }
    scene3d::Mat4 bodyMatrix() const override;
    void sizeChanged() override;
    void drawnOnTopChanged() override;

private:
    void rebuild();
    /// The glyphs as flat quads from the engine's picture of the font.
    void buildGlyphs();
    void updatePlate();
    QString m_text;
    double fitFactor() const;
    double m_fontSize = 1.0;
    bool m_stretch = false;
    bool m_glyphs = false; ///< drawn as a label (flat, smooth)
    double m_boundsLeft = 0, m_boundsTop = 0, m_boundsWidth = 0, m_boundsHeight = 0; ///< per em
    double m_unitsPerEm = 1.0; ///< glyph units of the built mesh per em
    QPointer<Cube3D> m_plate;
    double m_plateMargin = 0.0;
    double m_facingPixels = 0.0;
    double m_alongX = 0.0, m_alongY = 0.0, m_gapPixels = 0.0, m_shiftX = 0.0, m_shiftY = 0.0;
    std::unique_ptr<scene3d_detail::TextNodes> m_textNodes;
};

/// A surface filled from code: vertices (x, y, z, u, v as floats) and
/// triangles (three indices each). The part [dataMin, dataMax] of the data's
/// coordinates is fitted into the object's width × height × depth box around
/// its position; an axis on which dataMin and dataMax coincide is not
/// stretched.
class Mesh3D : public Shape3D {
    Q_OBJECT
public:
    explicit Mesh3D(Object3D* parent);
    ~Mesh3D() override;
    void setData(std::vector<float> vertices, std::vector<std::uint32_t> indices);
    void clearData() { setData({}, {}); }
    const std::vector<float>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    int vertexCount() const { return static_cast<int>(m_vertices.size() / 5); }

    void setDataBox(scene3d::Vec3 dataMin, scene3d::Vec3 dataMax);
    scene3d::Vec3 dataMin() const { return m_dataMin; }
    scene3d::Vec3 dataMax() const { return m_dataMax; }

    /// The triangles (three indices each) in the order they are drawn. A
    /// translucent mesh is drawn far to near as seen from where the viewer
    /// stood when the view direction last entered another octant of the
    /// mesh's axes, so that what shows through it does not depend on the
    /// order of its triangles; an opaque one in the order given.
    const std::vector<std::uint32_t>& drawOrder() const { return m_drawOrder; }
    /// Puts the triangles in drawing order for a viewer at `eye` (scene
    /// coordinates) when the view direction entered another octant; the
    /// viewport calls it before every frame.
    void orderForViewer(scene3d::Vec3 eye);
    /// How many times the triangles were sorted.
    int sortCount() const { return m_sorts; }

protected:
    scene3d::Mat4 bodyMatrix() const override;
    void flush() override;

private:
    std::vector<float> m_vertices;
    std::vector<std::uint32_t> m_indices;
    scene3d::Vec3 m_dataMin{0, 0, 0}, m_dataMax{1, 1, 1};
    bool m_dirty = false;
    std::vector<std::uint32_t> m_triangles; ///< the valid triangles in the order given
    std::vector<float> m_centres;           ///< each triangle's centre (data coordinates)
    std::vector<std::uint32_t> m_drawOrder;
    int m_orderedOctant = -1; ///< view octant of m_drawOrder
    bool m_ordered = false;   ///< m_drawOrder is sorted for m_orderedOctant
    int m_sorts = 0;
    std::unique_ptr<scene3d_detail::MeshNodes> m_mesh;
};

/// The points of a cloud of small spheres of one size, in the object's
/// coordinates. A point may carry a colour of its own, which replaces the
/// material's colour (a light material still lights it); points without one
/// take the material's colour. Points given inside one handler are sent to
/// the engine once, after it. The two kinds below draw them.
class Cloud3D : public Shape3D {
    Q_OBJECT
public:
    ~Cloud3D() override;
    void addPoint(scene3d::Vec3 p);
    void addPoint(scene3d::Vec3 p, const QColor& color);
    void setPoints(std::vector<float> xyz);
    /// Points with colours: r, g, b in [0, 1] per point (missing entries
    /// take the material's colour).
    void setPoints(std::vector<float> xyz, std::vector<float> rgb);
    void clearPoints() { setPoints({}); }
    /// Adds points after those there (colours as in setPoints); only the
    /// new points are sent to the engine while its buffers have room.
    void appendPoints(const std::vector<float>& xyz, const std::vector<float>& rgb = {});
    /// Gives the engine's buffers room for `count` points from the next
    /// hand-over on, so that a cloud growing up to that many by appends never
    /// sends again what it sent before.
    void reservePoints(int count) { m_reserved = std::max(0, count); }
    int pointCount() const { return static_cast<int>(m_points.size() / 3); }
    scene3d::Vec3 point(int i) const;
    /// The point's own colour; invalid when it takes the material's.
    QColor pointColor(int i) const;
    /// Diameter of every sphere.
    double pointSize() const { return m_pointSize; }
    void setPointSize(double d);

protected:
    Cloud3D(Object3D* parent, Drawing drawing);
    void flush() override;
    /// Hands the points to the engine: those from point `from` on, the
    /// points before it unchanged since the last hand-over (0: all).
    virtual void upload(const std::vector<float>& xyz, const std::vector<float>& rgb, int from) = 0;
    int reservedPoints() const { return m_reserved; }

private:
    void scheduleFlush();
    std::vector<float> m_points;
    std::vector<float> m_colors; ///< r, g, b per point; r < 0: the material's colour
    double m_pointSize = 0.05;
    int m_reserved = 0;
    int m_sent = 0; ///< points the engine holds unchanged
    bool m_dirty = false;
    bool m_flushQueued = false;
};

/// A cloud drawn as instances of one small sphere mesh (about 190 triangles
/// a point) in one draw call: real spheres, for clouds of a few thousand.
class InstancedCloud3D : public Cloud3D {
    Q_OBJECT
public:
    explicit InstancedCloud3D(Object3D* parent);
    ~InstancedCloud3D() override;

protected:
    void upload(const std::vector<float>& xyz, const std::vector<float>& rgb, int from) override;

private:
    std::unique_ptr<scene3d_detail::CloudNodes> m_cloud;
    int m_room = 0;
};

/// A cloud drawn as sprites: each point a disc of the sphere's projected
/// size, shaded as the sphere would be, one vertex per point (tens of
/// thousands of points cost no more than as many pixels). The discs take
/// no depth of their own: fit for points a few pixels across.
class PointCloud3D : public Cloud3D {
    Q_OBJECT
public:
    explicit PointCloud3D(Object3D* parent);
    ~PointCloud3D() override;

protected:
    void upload(const std::vector<float>& xyz, const std::vector<float>& rgb, int from) override;

private:
    std::unique_ptr<scene3d_detail::SpriteNodes> m_sprites;
    int m_room = 0;
};

/// A path through points (in the object's coordinates) drawn as one mesh:
/// each step from one point to the next a thin box, `thickness` wide and
/// high, square across the step with one side level (square to the y axis,
/// or to x for a step along y). Steps shorter than 1e-6 draw nothing. A
/// change of the path or the thickness is sent to the engine once, after
/// the handler, in one buffer: a walk of hundreds of steps is one draw.
class Trail3D : public Shape3D {
    Q_OBJECT
public:
    explicit Trail3D(Object3D* parent);
    ~Trail3D() override;
    const std::vector<scene3d::Vec3>& path() const { return m_path; }
    void setPath(std::vector<scene3d::Vec3> points);
    void clearPath() { setPath({}); }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness);
    /// The steps drawn (those not shorter than 1e-6).
    int boxCount() const { return m_boxes; }
    /// The eight corners of the box of step i (from point i to i + 1), in
    /// the object's coordinates: four around point i, then the four around
    /// point i + 1 in the same order; none for a step that draws nothing.
    std::vector<scene3d::Vec3> boxCorners(int step) const;

protected:
    scene3d::Mat4 bodyMatrix() const override { return scene3d::Mat4::identity(); }
    void flush() override;

private:
    void scheduleFlush();
    std::vector<scene3d::Vec3> m_path;
    double m_thickness = 0.01;
    int m_boxes = 0;
    bool m_dirty = false;
    bool m_flushQueued = false;
    std::unique_ptr<scene3d_detail::MeshNodes> m_mesh;
};
