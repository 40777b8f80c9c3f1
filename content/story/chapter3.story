# Chapter 3: the tower, the road north and the jail (steps 400 to 599).

[400] image=story_tower_room fight=tower_blade win=401

[401] image=story_tower_room sound=story_magic
The last blow rang like a bell. The blue light fell away from the sword, and it dropped to the floor, quiet at last.
1: Go on -> 402

[402]
It was only an old sword now, plain and a little rusty. On the handle, in tiny letters, was a name.
1: Read the name -> 403

[403] image=story_lantern
Talune had never heard the name, but she knew at once whose it was: the keeper who never came back. Vuzeza's mother.
1: Go on -> 404

[404] uses=name
"It was hers," said her oldest friend $. "Her sword. It waited for her here. All these years." Talune nodded.
1: Go on -> 405

[405] sound=story_chime
She laid the sword beside the blue lantern. The blue glow touched the blade, and the rust fell away like dust.
1: Take the sword -> 406
2: Leave it here -> 407

[406]
Talune tied the sword to her bag. It was lighter than it looked. "We will take it home to her son," she said.
1: Go on -> 408

[407]
"It belongs here," said Talune, and leaned the sword by a window. But when she turned to go, it slid after her across the floor, like a dog that will not be left. She tied it to her bag.
1: Go on -> 408

[408] image=story_tower_top sound=story_wind
They climbed the Stair of Stars. Each step glittered under their feet, and the cold air smelled of snow.
1: Go on -> 409

[409]
At the top the tower was open to the sky. They stood where the roof had been, above the whole dark valley.
1: Go on -> 410

[410] advert
Far to the south Talune saw the river, and beyond it, very small, the village. One window was still lit.
1: Go on -> 411

[411] image=story_wall_night
To the north the wall of Vuzeza crossed the land from one end of the sky to the other, black and shining.
1: Go on -> 412

[412]
Behind it the sky glowed, a cold white glow, like the inside of a shell. All the light of the valley was there.
1: Go on -> 413

[413] image=story_tower_top
"The weak place," said Talune. "The witch said every wall has one." She looked and looked, but saw only stone.
1: Use the lantern -> 414
2: Wait for the stars -> 416

[414] image=story_lantern sound=story_magic
She held up the amber lantern. Its light ran out over the valley like a thread and touched the wall far away.
1: Go on -> 415

[415] image=story_wall_night
Where the light touched, a small spot on the wall glowed warm for a moment: a gate, shaped like a closed eye.
1: Go on -> 418

[416] wait=8->417
They waited. The clouds moved, slowly, and one by one the stars came out, thin and pale.
1: Go on -> 417

[417] image=story_wall_night
All the stars pointed the same way, like a line of arrows, to one spot on the wall: a gate, shaped like a closed eye.
1: Go on -> 418

[418] image=story_tower_top uses=name
"There," said her friend $. "That's where we go." Talune touched the silver key on its string. It was warm.
1: Go on -> 419

[419]
"The key is his," said Talune. "And the gate is shaped like his eye. Closed. Like someone who won't look."
1: Go on -> 420

[420] sound=story_wind
They stayed on the tower top a little longer. The wind was cold, but the view made them feel very big and very small.
1: Go down -> 421

[421] image=story_tower_stairs sound=story_footsteps
Going down was faster than going up. The fox cub took the steps two at a time, and nearly fell, and did not care.
1: Go on -> 422

[422] image=story_tower_ruins sound=story_wind
Outside the tower the one-eyed raven was waiting. "Well?" it croaked. "Did you remind it?"
1: We did -> 423
2: We fought it -> 424

[423]
"We did," said Talune. "It remembers now." The raven nodded slowly. "Then there is hope. Go north, keeper."
1: Go on -> 425

[424]
"We fought it," said Talune. "And then it remembered." The raven nodded slowly. "Sometimes it is the same thing."
1: Go on -> 425

[425]
"Beware the shadows on the road," said the raven. "Vuzeza's servants. They are made of his fear, and they never sleep."
1: Go on -> 426

[426] image=story_grey_land sound=story_footsteps
They went north. The land was flat and grey, with dead trees standing alone like lost people.
1: Go on -> 427

[427] uses=name
For a long time nobody spoke. Then her friend $ said: "Talune, what will you do when this is over?"
1: Go home -> 428
2: Become a keeper -> 429

[428]
"Go home," said Talune. "Sleep for a week. Eat Grandmother's pancakes. Watch a real sunrise." Her friend smiled.
1: Go on -> 430

[429]
"Become a keeper," said Talune. "A real one. Light the lanterns every evening, like my mother did." Her friend smiled.
1: Go on -> 430

[430]
"And you?" asked Talune. Her friend looked at the grey sky. "I want to see what colour the sky really is."
1: Go on -> 431

[431] image=story_forest_mist sound=story_owl
That night they heard the owl again. It had followed them all the way from the forest.
1: Go on -> 432

[432] uses=pet
The fox cub sat up and looked at the owl. The owl looked at the fox. "Friends of yours?" Talune asked her fox $.
1: Go on -> 433

[433]
The owl flew down and sat on the handle of the amber lantern, light as a leaf. It looked north and hooted, low.
1: Go on -> 434

[434] image=story_shadows_road sound=story_heartbeat mute
Far away on the road something moved: a line of dark shapes, taller than men, walking without sound.
1: Hide -> 435
2: Watch them -> 437

[435]
They crouched behind a dead tree and covered the lanterns. The shapes passed close by. They smelled of cold ashes.
1: Go on -> 436

[436] wait=9->439
Talune held her breath. The fox cub pressed against her. The shadows walked on, slow and blind, into the grey.
1: Go on -> 439

[437]
The shapes were shadows, thin and black, with holes where their faces should be. They walked north in a line.
1: Go on -> 438

[438]
One of them stopped and turned its empty face toward the faint glow of the lanterns. Talune threw her scarf over them. After a long moment, the shadow walked on.
1: Go on -> 443

[439] image=story_shadows_road
"Vuzeza's shadows," whispered her friend. "The raven was right. We must go carefully now. No light on the road."
1: Go on -> 440

[440] image=story_lantern
Talune wrapped both lanterns in her scarf. Only a thin line of amber showed through the wool.
1: Go on -> 441

[441] image=story_grey_night sound=story_footsteps
They walked by night, in the dark, feeling their way. The fox cub led them, its fur a faint glow in the grey.
1: Go on -> 442

[442]
It was the hardest part of the journey. Without the light, every sound was a shadow and every shadow a monster.
1: Go on -> 445

[443] uses=name
"They can feel the light," whispered Talune. So they went on by night with the lanterns wrapped, and her friend $ told her the one about the baker and the loaf-hill.
1: Go on -> 444

[444]
It was silly and very long and it made the dark a little less dark. At the end, Talune was almost smiling.
1: Go on -> 445

[445] image=story_barn sound=story_rain
On the third night it rained. They found an empty barn and slept in the straw, wet and cold.
1: Go on -> 446

[446] wait=9->447
The rain drummed on the roof. Talune dreamed of her mother again. In the dream her mother said: "Be careful."
1: Go on -> 447

[447] sound=story_creak
Talune woke up. It was still dark. Something had creaked: the barn door, opening slowly.
1: Wake your friend -> 448
2: Lie still -> 449

[448]
She shook her friend. But before they could move, the doorway was full of shadows, tall and black and silent.
1: Go on -> 450

[449]
She lay still, hoping it was the wind. It was not the wind. The doorway was full of shadows.
1: Go on -> 450

[450] sound=story_heartbeat mute advert
The shadows came in without a sound. Where they walked, the straw turned grey and cold.
1: Run! -> 451
2: Fight! -> 452

[451]
"Run!" shouted Talune. Her friend grabbed the bag and the fox and jumped through a hole in the back wall.
1: Go on -> 453

[452]
Talune pulled the amber lantern from her scarf and lifted it high. The shadows hissed and stepped back.
1: Go on -> 454

[453]
Talune ran after them. But the shadows were faster. Cold hands closed around her arms, like winter itself.
1: Go on -> 455

[454]
But there were too many. They came from every side. Cold hands closed around her arms, like winter itself.
1: Go on -> 455

[455] uses=name
"Talune!" shouted her friend $ from outside. "Go!" Talune shouted back. "Take the fox! Go! Find me later!"
1: Go on -> 456

[456] image=story_lantern
The shadows did not take the lanterns. They could not touch them. They only took Talune, and the lanterns went with her.
1: Go on -> 457

[457] image=story_wall_night sound=story_footsteps
They carried her north all night. She did not see the road. She saw only the black shining wall, coming closer.
1: Go on -> 458

[458] image=jail sound=story_lock
At dawn, or what passed for dawn, they threw her into a cell and locked the door. The lock turned like a heavy heart.
1: Go on -> 459

[459]
The cell was stone, with one barred window high up. Through it came a strip of cold white light from the wall.
1: Go on -> 460

[460]
Talune sat on the floor. She was alone. No friend, no fox. Only the two lanterns, glowing weakly beside her.
1: Go on -> 461

[461] sound=story_heartbeat
For the first time on the whole journey, she cried. Not loudly. Just a few tears, for everything.
1: Go on -> 462

[462] image=story_two_lanterns sound=story_chime
The amber flame leaned toward her. The blue glow leaned too. They lit her wet face, softly, like two friends.
1: Go on -> 463

[463] image=jail
"All right," said Talune, and wiped her eyes. "All right. Crying is finished. Now we think."
1: Look around -> 464
2: Call for help -> 467

[464]
She looked around. Stone walls. A stone floor. A wooden door with an iron lock. And the high window.
1: Go on -> 465

[465]
The window was too high to reach and too small to climb through. But a fox could climb through it. Or an owl.
1: Go on -> 466

[466]
"Please," Talune whispered to the window. "Please find me." Then she lifted the amber lantern to the bars.
1: Go on -> 469

[467]
"Help!" she shouted. "Is anyone there?" Her voice came back from the stone walls, small and thin.
1: Go on -> 468

[468]
Then, from the next cell, a voice answered: "Shh. They will hear you. They hear everything."
1: Go on -> 498

[469] wait=8->470
The amber light went up through the bars and out into the grey. A tiny star in the wall's cold glow.
1: Go on -> 470

[470] sound=story_creak
"Who's there?" whispered Talune. In the wall between the cells was a crack, and behind it, an eye.
1: Go on -> 471

[471]
"I am a prisoner too," said the voice. It was a boy's voice, thin and tired. "I have been here a long time."
1: Who are you? -> 472
2: How long? -> 473

[472]
"My name does not matter," said the boy. "Nobody says it anymore. I was a lamplighter in the northern village."
1: Go on -> 474

[473]
"Long," said the boy. "Since the last lamp went out in the northern village. I was its lamplighter."
1: Go on -> 474

[474]
"I tried to light a lamp after Vuzeza forbade it," said the boy. "The shadows brought me here. Like you."
1: Go on -> 475

[475] image=story_two_lanterns
Talune pushed the blue lantern to the crack. Its glow fell into the boy's cell. She heard him gasp.
1: Go on -> 476

[476]
"Light," he whispered. "Real light. I had forgotten what it looked like." His eye in the crack was full of tears.
1: Go on -> 477

[477] image=jail
"We will get out," said Talune. "Both of us. I promise." She did not know how. But she meant it.
1: Go on -> 478

[478] sound=story_footsteps
Steps in the corridor. A shadow guard passed the door, slow and heavy, and stopped. Then it walked on.
1: Go on -> 479

[479]
"Every hour it passes," whispered the boy. "It does not see. It only listens. Be quiet when it comes."
1: Go on -> 480

[480] wait=8->481
They waited. The strip of white light moved across the floor. Talune counted the guard's steps, every hour.
1: Go on -> 481

[481] sound=story_owl
Then, late in the night, a sound at the window. A soft hoot. Talune looked up. Two gold eyes looked down.
1: Go on -> 482

[482]
It was the owl. It squeezed its head between the bars and hooted again, very softly, as if to say: patience.
1: Go on -> 483

[483] uses=pet
Behind the owl, something smaller climbed the wall, a glow of ember-red fur. "My fox $!" whispered Talune.
1: Go on -> 484

[484]
The fox cub squeezed between the bars and dropped into the cell. It licked her face all over. She laughed and cried.
1: Go on -> 485

[485]
Tied to its collar was a note in her friend's handwriting: "Waiting outside the east wall. Bring light."
1: Go on -> 486

[486] image=story_lantern
"But how?" whispered Talune. The fox cub sat down and looked at the silver key around her neck. Then at the lock.
1: Try the key -> 487
2: It's the wrong key -> 488

[487] sound=story_lock
She tried the silver key in the cell lock. It did not fit. Of course it did not. It was meant for a bigger door.
1: Go on -> 489

[488]
"That key is for the gate," said Talune. "Not for this." The fox cub tilted its head, as if disappointed in her.
1: Go on -> 489

[489] image=jail
Then the boy whispered through the crack: "The door is old. The hinges are rusty. Shake it hard enough and it will fall."
1: Go on -> 490

[490]
"It will be loud," said Talune. "The guard will hear." "The guard is at the far end now," said the boy. "Now or never."
1: Go on -> 491

[491] sound=story_heartbeat
Talune took hold of the iron bars of the door. The fox cub stood ready. The owl watched from the window.
1: Go on -> 492

[492] shake=493 mute
Shake the door with all your strength! The hinges are old, and they are beginning to give.
1: Shake the door

[493] image=jail2 sound=story_creak
With a groan and a crack the old hinges broke, and the door fell outward onto the stone floor.
1: Go on -> 494

[494]
Talune held her breath. Far down the corridor, the guard turned. Slowly. It began to walk toward her.
1: Free the boy -> 495
2: Run -> 497

[495] sound=story_lock
She ran to the next door. Its lock was rusted too. She kicked it, and kicked it, and it burst open.
1: Go on -> 496

[496]
The boy stumbled out. He was thin and pale and he covered his eyes from the lantern light. "Thank you," he said.
1: Go on -> 499

[497]
She started to run. Then she stopped. "I promised," she said, and turned back to the boy's door.
1: Go on -> 495

[498] image=jail
Talune held her breath. Far down the corridor something stopped, listened for a long time, and slowly walked on.
1: Go on -> 314

[499] image=jail2 sound=story_footsteps
"This way!" said the boy. He knew the corridors. They ran, the fox cub in front, the guard's steps behind.
1: Go on -> 500

[500] image=jail2 advert
They ran down a stair, and along a wall, and through a kitchen full of cold pots and grey bread.
1: Go on -> 501

[501] sound=story_heartbeat
The guard was closer. Its cold was in the air. Ahead, the corridor ended in a small door with a bolt.
1: Open the bolt -> 502
2: Hold up the lantern -> 503

[502] image=jail2 sound=story_lock
The bolt was stiff. Talune pulled and pulled. Behind her the boy whispered: "Hurry. Hurry."
1: Go on -> 504

[503] image=story_lantern sound=story_magic
Talune turned and held up the amber lantern. The guard stopped at the edge of the light, hissing like cold water.
1: Go on -> 505

[504]
The bolt slid back. The door swung open onto the night, and the air outside was fresh and smelled of rain.
1: Go on -> 506

[505]
"Now!" she said. The boy pulled the bolt. The door swung open onto the night. They fell outside together.
1: Go on -> 506

[506] image=story_wall_night sound=story_wind
They were outside, at the foot of the great wall. It rose above them into the sky, so tall it made them dizzy.
1: Go on -> 507

[507] uses=pet
"Which way is east?" whispered Talune. The fox cub was already running along the wall. "Good $," she said.
1: Go on -> 508

[508] sound=story_footsteps
They ran along the foot of the wall, in its long cold shadow. Behind them, in the jail, a bell began to ring.
1: Go on -> 509

[509] uses=name
At the east corner, in a hollow behind a rock, someone waited with a rope and an empty bag. It was her oldest friend $.
1: Go on -> 510

[510] image=story_companion
They hugged so hard that both lanterns clanked. "You came," said Talune. "Of course I came," said her friend.
1: Go on -> 511

[511]
"Who's this?" asked her friend, looking at the thin boy. "A lamplighter," said Talune. "A friend. He saved me."
1: Go on -> 512

[512]
"You saved me," said the boy. "I only knew the way." He smiled, for the first time, and it made him look younger.
1: Go on -> 513

[513] image=story_wall_night sound=story_bell
The jail bell rang on and on. Lights moved along the top of the wall: cold white lights, searching.
1: Hide -> 514
2: Keep running -> 516

[514]
They pressed into the hollow behind the rock and covered the lanterns. The searching lights passed over them.
1: Go on -> 515

[515] wait=8->519
Once, twice, three times the lights passed. Then they moved away to the west, and the bell was silent.
1: Go on -> 519

[516] sound=story_footsteps
They ran away from the wall, into the grey fields. The searching lights swept behind them, closer, closer.
1: Go on -> 517

[517]
They threw themselves into a ditch full of cold water. The lights passed over their heads and moved on.
1: Go on -> 518

[518] image=story_forest_mist sound=story_wind
When it was quiet, they crept to a little wood of dead trees, far from the wall, and lay down to rest.
1: Go on -> 522

[519] uses=name
Later they crept away to a little wood of dead trees. The boy fell asleep at once, and Talune told her friend $ everything: the jail, the crack, the door.
1: Go on -> 520

[520]
Her friend told how the fox had found the owl, and the owl had found the window, and the window had found her.
1: Go on -> 521

[521] image=story_two_lanterns sound=story_chime
"We are not alone," said Talune, looking at the lanterns. "Not once. Not on the whole way." Her friend nodded.
1: Go on -> 523

[522] wait=10->523
They were too wet and tired to talk. They slept close together, and the fox cub slept on the boy's feet, to keep them warm.
1: Go on -> 523

[523] image=story_forest_mist sound=story_birds
In the grey morning a few birds sang, thin and hopeful. The boy woke and listened with his mouth open.
1: Go on -> 524

[524]
"Birds," he said. "There have been no birds here for years." He looked at the lanterns. "They followed the light."
1: Go on -> 525

[525]
He told them about the northern village. No one lit a lamp there. No one sang. People sat in the dark and waited.
1: Go on -> 526

[526] sound=story_wind
"Vuzeza is not cruel," said the boy. "That is the strange thing. He is only afraid. The whole land is afraid with him."
1: Have you met him? -> 527
2: Go on -> 529

[527]
"Once," said the boy. "When they brought me in. He looked at me with such sad eyes. Then he looked away."
1: Go on -> 528

[528]
"He does not look at anyone," said the boy. "He keeps his eyes closed. Like the gate." Talune touched the key.
1: Go on -> 529

[529] image=story_map
Talune took out the witch's map. The gate shaped like a closed eye was marked on it, in the middle of the wall.
1: Go on -> 530

[530]
"The gate is guarded," said the boy. "Not by shadows. By the Gunner, Vuzeza's oldest servant. It never moves."
1: Go on -> 531

[531] uses=name
"What is a Gunner?" asked her friend $. "A small iron thing with a big cannon," said the boy. "It never misses."
1: Go on -> 532

[532]
"Everyone misses sometimes," said Talune. She looked at the sword on her bag, the keeper's sword.
1: Go on -> 533

[533] image=story_forest_mist
"You do not have to come," she told the boy. "You have been in the dark long enough. Go home."
1: Go on -> 534

[534]
"I have no home," said the boy. "The northern village is dark. If you open the wall, I will have a home again."
1: Go on -> 535

[535]
"Then come," said Talune. "But stay behind me." "Behind the light," said the boy. "Yes. That is where I want to be."
1: Go on -> 536

[536] image=story_grey_land sound=story_footsteps
They walked along the wall all day, at a safe distance, hidden by dead trees and grey hills.
1: Go on -> 537

[537]
Wherever the lantern light leaked through the scarf, a little green came back. They did not dare to look back.
1: Go on -> 538

[538] uses=pet
The fox cub walked close to the boy now. Sometimes he touched its warm fur, as if to make sure it was real. "Our fox $ likes you," said Talune.
1: Go on -> 539

[539] image=story_storm_wall sound=story_thunder
In the evening a storm came down from the wall, cold and dry, with blue lightning and no rain.
1: Go on -> 540

[540] sound=story_wind
"That is his fear," said the boy. "When he is afraid, the sky is afraid too." The wind howled like a wolf.
1: Go on -> 541

[541]
"Then he is afraid now," said Talune. "Afraid of us. He knows we are coming." The lightning lit the wall.
1: Speak to the storm -> 542
2: Take shelter -> 547

[542] image=story_lantern
She unwrapped the amber lantern and held it up in the storm. Its light was small but steady.
1: Go on -> 543

[543]
"I am coming," she said to the wall, not loudly. "But not to hurt you. I am bringing something back."
1: Go on -> 544

[544] image=story_storm_wall
The storm hesitated. The lightning stopped. For a moment everything was silent, as if the whole sky were listening.
1: Go on -> 545

[545] wait=7->546
Then the wind died down, and the clouds broke, and one star came out above the wall.
1: Go on -> 546

[546] image=story_wall_night uses=name
"Did you see that?" whispered her friend. "It listened to you." "I saw it, dear $," said Talune. She was shaking, but she smiled.
1: Go on -> 550

[547] sound=story_footsteps
They ran for the last hill before the gate and crawled into a hollow under a shelf of rock. Each flash of lightning showed the gate: a huge closed eye, carved in the wall.
1: Go on -> 548

[548] image=story_gate_gunner
Before the gate stood a small iron figure with a very big cannon. It did not move. Its eyes were two red coals.
1: Go on -> 549

[549]
"The Gunner," whispered the boy. "It has stood there since the wall was built. It has never slept."
1: Go on -> 551

[550] image=story_forest_mist advert
They rested that night in the shelter of the last hill, below the gate. "Tomorrow night we go," said Talune. Nobody argued. They were all very tired.
1: Go on -> 552

[551] sound=story_wind
The dry storm howled over the rock half the night. They made no fire. They cracked a handful of old nuts from a dead hazel and drank the last of their water.
1: Go on -> 550

[552] uses=name
"Are you afraid?" asked her friend $. It was the same question as before, at the river. Talune remembered.
1: Yes -> 553
2: No -> 554

[553]
"Yes," said Talune. "More than ever. But fear is only the heart checking that you still care. I care a lot."
1: Go on -> 555

[554]
"No," said Talune. And this time it was almost true. "I have all of you. And two lanterns. And a sword."
1: Go on -> 555

[555] image=story_gate_gunner sound=story_wind
Night fell over the wall. The gate with the closed eye waited on the hill, and the Gunner waited before it.
1: Look at the lanterns -> 556
2: Look at the gate -> 558

[556] image=story_two_lanterns sound=story_chime
The amber flame and the blue glow had grown together. Now they looked like one light in two lanterns.
1: Go on -> 557

[557]
"Tomorrow you will go home," Talune told the blue glow. "To your son." The glow flickered, warm.
1: Go on -> 563

[558] image=story_wall_gate
The closed eye in the wall was carved so well that it seemed to breathe. It looked like it was having a bad dream.
1: Go on -> 559

[559]
"Tomorrow we wake you up," Talune told it quietly. "Gently. I promise." The stone eye did not answer.
1: Go on -> 562

[560] image=story_forest_mist wait=8->561
She lay down between her friend and the boy, with the fox cub on her chest and the owl in the tree above.
1: Sleep -> 561

[561] image=story_lantern sound=story_chime
She dreamed of her mother once more. This time her mother did not speak. She only smiled, and lit a lamp.
1: Go on -> 565

[562] image=story_forest_mist sound=story_wind
She slept badly and woke before the others. The sky was dark. Far behind the wall, the stolen light glowed, white and cold.
1: Go on -> 566

[563]
She took out the witch's bottle of rain and gave the amber flame every drop that was left in it.
1: Go on -> 564

[564] image=story_lantern sound=story_magic
The flame drank and grew tall and bright, brighter than it had been since the village. It was ready.
1: Go on -> 560

[565] image=story_forest_mist uses=name
She woke her friend $, and the boy, and the fox. Nobody spoke. There was nothing left to say.
1: Go on -> 567

[566] sound=story_footsteps
They spent the day hidden in the hollow, waiting for night. The hours were very long.
1: Go on -> 567

[567]
The boy taught them the lamplighters' song. It was short and simple. "For luck," he said. "And for courage."
1: Sing it -> 568
2: Listen -> 569

[568]
They sang it softly together: "Small light, stay bright, through the long night." The fox cub wagged its tail.
1: Go on -> 570

[569]
The boy sang it alone, softly: "Small light, stay bright, through the long night." His voice was thin but true.
1: Go on -> 570

[570] image=story_wall_night
In the afternoon the owl came back from the wall. It sat on Talune's shoulder and nibbled her ear.
1: Go on -> 571

[571]
It had something in its beak: a grey feather with a single amber stripe. It laid the feather in Talune's hand, as if for luck.
1: Go on -> 572

[572] uses=name
"It's saying good luck," said her friend $. "Or maybe goodbye." "Good luck," said Talune. "Only good luck."
1: Go on -> 573

[573] image=story_map
They looked at the map one last time. The hill. The gate. The Gunner. And behind the gate, nothing drawn at all.
1: Go on -> 574

[574]
"The witch didn't know what's inside," said Talune. "Nobody does. Nobody who went in ever came out."
1: Go on -> 575

[575] uses=name
"Then we will be the first," said her friend $, and folded the map, and put it away.
1: Go on -> 576

[576] image=story_wall_night sound=story_wind
The sun, or the grey thing that was left of it, went down behind the hills. The wall began to shine.
1: Go on -> 577

[577]
"Now," said Talune. She stood up and lifted the amber lantern. Her hand did not shake.
1: Go on -> 578

[578] sound=story_footsteps
They climbed the last hill in silence. The grass was grey under their feet and crunched like frost.
1: Go on -> 579

[579] image=story_gate_gunner
Halfway up, the Gunner's red eyes turned toward them. The cannon turned too, with a long iron squeal.
1: Go on -> 580

[580] sound=story_heartbeat mute
"It has seen us," whispered the boy. "It has never seen anyone before. It has never had to."
1: Go on -> 581

[581]
Talune stopped. The cannon pointed at her. She could see the dark inside it, deep as a well.
1: Go on -> 582

[582] uses=pet
"Stay back, all of you," she said. "You too, little fox $." The fox cub did not stay back. It never did.
1: Go on -> 583

[583] image=story_two_lanterns
She unwrapped both lanterns. The light spilled out over the grey hill, amber and blue, and the grass turned green.
1: Go on -> 584

[584] image=story_gate_gunner
The Gunner blinked its red eyes. It had never seen green before. For a moment it did nothing at all.
1: Go on -> 585

[585]
Then it remembered its orders. Its cannon began to glow from inside, red and then white.
1: Go on -> 586

[586] uses=name
"Talune!" shouted her friend $. "It's going to fire!" Talune stood still and lifted the keeper's sword.
1: Go on -> 587

[587] sound=story_magic
The sword felt warm in her hand. The blue glow of the second lantern ran along the blade, and it began to hum.
1: Go on -> 588

[588]
"The sword remembers its hand," whispered Talune. "And I remember why I came." She took one step forward.
1: Go on -> 589

[589] sound=story_thunder
The cannon fired. A ball of white cold fire flew at her. She swung the sword.
1: Go on -> 590

[590]
The sword struck the fire and split it in two. The halves flew past her, left and right, and burst on the hill.
1: Go on -> 591

[591] image=story_gate_gunner
The Gunner's red eyes went wide. Nobody had ever done that. It began to glow again, brighter.
1: Go on -> 592

[592] uses=name
"It will not stop," called the boy. "It cannot. It is made of orders." Her friend $ picked up stones.
1: Go on -> 593

[593]
"Then we will stop it for it," said Talune. "Gently, if we can. But we will."
1: Go on -> 594

[594] sound=story_wind
The wind rose. The wall shone. The Gunner rolled forward on small iron wheels, its cannon glowing.
1: Go on -> 595

[595] uses=pet
Her fox $ ran around it in circles, barking, so fast it was only a red blur. "Keep it busy!" shouted Talune.
1: Go on -> 596

[596] image=story_two_lanterns
Talune looked at the two lanterns on the grass behind her. Then at the gate. Then at the Gunner.
1: Go on -> 597

[597] image=story_gate_gunner sound=story_heartbeat
"Everyone misses sometimes," she said again. "Tonight it will be you." She lifted the sword.
1: Go on -> 598

[598]
Her friend took the amber lantern and held it high behind her, so the light fell over her shoulder like a cloak.
1: Go on -> 599

[599] wait=8->600
The Gunner's cannon blazed white. The third part of the journey was ending at the gate of Vuzeza.
1: Go on -> 600
