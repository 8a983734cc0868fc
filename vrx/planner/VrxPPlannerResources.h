#pragma once

// Resource ids of the planner's own resources, which lie in the program's
// module (VrxPPlanner.rc).

// The clock strips, 1 bit per pixel, 15 x 15 images: 48 faces and 24
// minute hands (tools/make_clock_strips.py draws them at build time).
#define VrxPIdbClockFaces 17060
#define VrxPIdbClockHands 17061

// The marks for appointments cut off above and below a day (two images),
// and the appointment images (16 px wide: recurring, changed occurrence,
// then the images an appointment may list), both masked with magenta
// (tools/make_planner_images.py).
#define VrxPIdbScrollMarks 17059
#define VrxPIdbAppointmentImages 17062

// The calendar's cursor over week numbers (tools/make_week_cursor.py; linked
// through the library's resource file with every other cursor).
#define VrxPIdcWeekCursor 17066
